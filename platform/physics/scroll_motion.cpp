#include "platform/physics/scroll_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// The angle's units in a full turn.
constexpr double kAngleUnitsPerTurn = 65536.0;
constexpr double kMillisecondsPerSecond = 1000.0;
// Below this speed along y (pixels a second) the content does not move.
constexpr double kRestSpeed = 0.5;

double SpeedAlongY(const PhysicsEngineParameters& parameters) {
  // The caller's velocity carries no reliable sign; the finger's angle says which way it went, and a finger
  // moving up (a quarter turn) raises the position.
  const double speed = std::fabs(static_cast<double>(parameters.velocity));
  const double radians = static_cast<double>(parameters.angle) / kAngleUnitsPerTurn * 2.0 * std::numbers::pi;
  return speed * std::sin(radians);
}

}  // namespace

ScrollMotion::ScrollMotion(const PhysicsEngineParameters& parameters)
    : start_(parameters.start_y),
      top_(parameters.bounds_top),
      bottom_(std::max(top_, static_cast<double>(parameters.bounds_bottom) - parameters.view_height)),
      step_(std::max(parameters.step_y, 1)) {
  if (start_ < top_ || start_ > bottom_) {
    kind_ = Kind::kSpringBack;
    target_ = start_ < top_ ? top_ : bottom_;
    return;
  }
  velocity_ = SpeedAlongY(parameters);
  kind_ = std::fabs(velocity_) < kRestSpeed ? Kind::kRest : Kind::kGlide;
}

ScrollSample ScrollMotion::At(DWORD milliseconds) const {
  const double seconds = static_cast<double>(milliseconds) / kMillisecondsPerSecond;
  switch (kind_) {
    case Kind::kGlide:
      return GlideAt(seconds);
    case Kind::kSpringBack:
      return SpringBackAt(seconds);
    case Kind::kRest:
      break;
  }
  return ScrollSample{Snap(start_), 0, true};
}

ScrollSample ScrollMotion::GlideAt(double seconds) const {
  const double direction = velocity_ > 0.0 ? 1.0 : -1.0;
  const double stop_time = std::fabs(velocity_) / kGlideDeceleration;
  const double t = std::min(seconds, stop_time);
  const double position = start_ + (velocity_ * t) - (direction * kGlideDeceleration * t * t / 2.0);
  // A bound ends the glide where it is met.
  if (direction > 0.0 && position >= bottom_) {
    return ScrollSample{Snap(bottom_), 0, true};
  }
  if (direction < 0.0 && position <= top_) {
    return ScrollSample{Snap(top_), 0, true};
  }
  if (seconds >= stop_time) {
    return ScrollSample{Snap(position), 0, true};
  }
  const double velocity = velocity_ - (direction * kGlideDeceleration * t);
  return ScrollSample{Snap(position), static_cast<int>(std::lround(velocity)), false};
}

ScrollSample ScrollMotion::SpringBackAt(double seconds) const {
  const double duration = kSpringBackMilliseconds / kMillisecondsPerSecond;
  const double progress = std::min(seconds / duration, 1.0);
  const double remaining = 1.0 - progress;
  // Eases out: fast at first, at rest on the bound.
  const double position = target_ + ((start_ - target_) * remaining * remaining);
  const double velocity = -2.0 * (start_ - target_) * remaining / duration;
  return ScrollSample{Snap(position), static_cast<int>(std::lround(velocity)), progress >= 1.0};
}

int ScrollMotion::Snap(double position) const {
  return static_cast<int>(std::lround(position / step_)) * step_;
}

}  // namespace platform
