#include "simulator/gesture_recogniser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/windowing/control.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/window_position.h"

namespace simulator {
namespace {

using platform::DWORD;
using platform::POINT;

// WM_LBUTTONDOWN's and WM_MOUSEMOVE's wParam while the finger is down.
constexpr platform::WPARAM MK_LBUTTON = 0x0001;
constexpr platform::WPARAM kNoKeys = 0;

bool Within(POINT a, POINT b, int distance) {
  return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
}

FingerDirection DirectionOf(double dx, double dy) {
  if (std::abs(dy) >= std::abs(dx)) {
    return dy < 0 ? FingerDirection::kUp : FingerDirection::kDown;
  }
  return dx > 0 ? FingerDirection::kRight : FingerDirection::kLeft;
}

DWORD AngleOf(double dx, double dy) {
  // Screen y grows downwards; the angle counts up as a quarter turn.
  double turns = std::atan2(-dy, dx) / (2 * std::numbers::pi);
  if (turns < 0) {
    turns += 1;
  }
  return static_cast<DWORD>(std::lround(turns * kAngleStepsPerTurn)) % kAngleStepsPerTurn;
}

std::int16_t Coordinate(platform::LONG value) {
  return static_cast<std::int16_t>(std::clamp<platform::LONG>(value, INT16_MIN, INT16_MAX));
}

platform::LPARAM PointParameter(POINT point) {
  return static_cast<platform::LPARAM>(platform::MakeLong(static_cast<platform::WORD>(Coordinate(point.x)),
                                                          static_cast<platform::WORD>(Coordinate(point.y))));
}

}  // namespace

FlickMotion MeasureFlick(const std::vector<FingerSample>& samples, const FingerSample& up) {
  const auto first = std::find_if(samples.begin(), samples.end(),
                                  [&](const FingerSample& sample) { return up.time - sample.time <= kFlickWindow; });
  if (first == samples.end() || up.time == first->time) {
    return FlickMotion{};
  }
  const double dx = up.screen.x - first->screen.x;
  const double dy = up.screen.y - first->screen.y;
  const double distance = std::hypot(dx, dy);
  if (distance == 0) {
    return FlickMotion{};
  }
  const double speed = distance * kMillisecondsPerSecond / static_cast<double>(up.time - first->time);
  return FlickMotion{static_cast<DWORD>(std::min(std::lround(speed), static_cast<long>(kMaxSpeed))),
                     DirectionOf(dx, dy), AngleOf(dx, dy)};
}

void GestureRecogniser::Down(platform::HWND target, POINT screen, DWORD time) {
  if (touch_) {
    Up(touch_->samples.back().screen, time);
  }
  const FingerSample down{screen, time};
  const bool double_tap =
      last_tap_ && time - last_tap_->time <= kDoubleTapInterval && Within(last_tap_->screen, screen, kPanSlop);
  touch_ = Touch{target, down, screen, {down}, false, false, double_tap};
  PostMouse(platform::WM_LBUTTONDOWN, MK_LBUTTON, screen);
  PostGesture(platform::GID_BEGIN, 0, screen, time, 0);
}

void GestureRecogniser::Move(POINT screen, DWORD time) {
  if (!touch_) {
    return;
  }
  Advance(time);
  touch_->samples.push_back(FingerSample{screen, time});
  PostMouse(platform::WM_MOUSEMOVE, MK_LBUTTON, screen);
  if (!touch_->panning && Within(touch_->down.screen, screen, kPanSlop)) {
    return;
  }
  const DWORD flags = touch_->panning ? 0 : platform::GF_BEGIN;
  touch_->panning = true;
  Pan(flags, screen, time, 0);
}

void GestureRecogniser::Up(POINT screen, DWORD time) {
  if (!touch_) {
    return;
  }
  Advance(time);
  const FingerSample up{screen, time};
  if (!touch_->panning && !Within(touch_->down.screen, screen, kPanSlop)) {
    // A finger that only moved on its way up still dragged.
    Pan(platform::GF_BEGIN, screen, time, 0);
    touch_->panning = true;
  }
  if (touch_->panning) {
    FinishDrag(up);
  } else {
    FinishTap(up);
  }
  PostGesture(platform::GID_END, 0, screen, time, 0);
  PostMouse(platform::WM_LBUTTONUP, kNoKeys, screen);
  touch_.reset();
}

void GestureRecogniser::Advance(DWORD time) {
  const std::optional<DWORD> deadline = HoldDeadline();
  if (!deadline || time - touch_->down.time < kHoldDelay) {
    return;
  }
  touch_->held = true;
  PostGesture(platform::GID_HOLD, 0, touch_->down.screen, *deadline, 0);
}

std::optional<DWORD> GestureRecogniser::HoldDeadline() const {
  if (!touch_ || touch_->held || touch_->panning) {
    return std::nullopt;
  }
  return touch_->down.time + kHoldDelay;
}

void GestureRecogniser::FinishDrag(const FingerSample& up) {
  const FlickMotion flick = MeasureFlick(touch_->samples, up);
  if (flick.speed < kFlickMinSpeed) {
    Pan(platform::GF_END, up.screen, up.time, 0);
    last_tap_.reset();
    return;
  }
  Pan(platform::GF_END | platform::GF_INERTIA, up.screen, up.time, PackFlick(flick));
  PostGesture(platform::GID_SCROLL, 0, up.screen, up.time, PackFlick(flick));
  last_tap_.reset();
}

void GestureRecogniser::FinishTap(const FingerSample& up) {
  if (touch_->held) {
    last_tap_.reset();
    return;
  }
  if (touch_->double_tap) {
    PostGesture(platform::GID_DOUBLESELECT, 0, up.screen, up.time, 0);
    last_tap_.reset();
    return;
  }
  PostGesture(platform::GID_SELECT, 0, up.screen, up.time, 0);
  last_tap_ = Tap{up.screen, up.time};
}

void GestureRecogniser::Pan(DWORD flags, POINT screen, DWORD time, std::uint64_t motion) {
  const std::uint64_t delta = PackPanDelta(screen.x - touch_->last_pan.x, screen.y - touch_->last_pan.y);
  touch_->last_pan = screen;
  PostGesture(platform::GID_PAN, flags, screen, time, motion | delta);
}

void GestureRecogniser::PostMouse(platform::UINT message, platform::WPARAM keys, POINT screen) const {
  POINT client = screen;
  platform::ScreenToClient(touch_->target, &client);
  platform::PostMessage(touch_->target, message, keys, PointParameter(client));
}

void GestureRecogniser::PostGesture(DWORD id, DWORD flags, POINT screen, DWORD time, std::uint64_t arguments) const {
  platform::GESTUREINFO record;
  record.dwFlags = flags;
  record.dwID = id;
  record.ptsLocation = platform::POINTS{Coordinate(screen.x), Coordinate(screen.y)};
  record.dwSequenceID = time;
  record.ullArguments = arguments;
  platform::DeliverGesture(touch_->target, record);
}

}  // namespace simulator
