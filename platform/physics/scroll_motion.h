#pragma once

// The path that an engine's content takes along y, worked out once from the engine's parameters and then
// read at any time since the flick began. Inside the range [bounds top, bounds bottom - view height] the
// content glides from the start velocity at a constant deceleration and stops early at a bound; from a
// start beyond the range it springs back to the nearer end with no regard to the velocity; at rest inside
// the range it is finished at once. Pure arithmetic, any thread.

#include "platform/base/types.h"
#include "platform/physics/physics_engine.h"

namespace platform {

// How fast a glide loses speed, in pixels a second per second.
constexpr double kGlideDeceleration = 1500.0;
// How long a spring back takes, in milliseconds.
constexpr double kSpringBackMilliseconds = 300.0;

struct ScrollSample {
  int position = 0;
  int velocity = 0;  // pixels a second along the position
  bool finished = false;
};

class ScrollMotion {
 public:
  explicit ScrollMotion(const PhysicsEngineParameters& parameters);

  ScrollSample At(DWORD milliseconds) const;

 private:
  enum class Kind { kRest, kGlide, kSpringBack };

  ScrollSample GlideAt(double seconds) const;
  ScrollSample SpringBackAt(double seconds) const;
  int Snap(double position) const;

  Kind kind_ = Kind::kRest;
  double start_ = 0.0;
  double top_ = 0.0;
  double bottom_ = 0.0;
  double velocity_ = 0.0;  // along the position, signed
  double target_ = 0.0;    // where a spring back ends
  int step_ = 1;
};

}  // namespace platform
