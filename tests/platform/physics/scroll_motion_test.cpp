/*
 * Feeds tables of flicks to ScrollMotion and compares the position, the finished flag and the
 * velocity it reports at a given time. Each case is turned into engine parameters by Parameters,
 * and a fresh motion is built for it, so no state passes from one case to the next. The cases
 * cover two movements, a glide that slows down evenly within the bounds and a spring back that
 * starts outside them.
 */
#include "platform/physics/scroll_motion.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Angles of the finger's movement, in the engine's units.
constexpr std::uint32_t kRight = 0;
// A quarter turn is 16384, so this is 45 degrees and 49152 is three quarters of a turn.
constexpr std::uint32_t kUpRight = 8192;
constexpr std::uint32_t kUp = 16384;
constexpr std::uint32_t kDown = 49152;

struct MotionCase {
  const char* what;
  std::int32_t velocity;
  std::uint32_t angle;
  std::int32_t top;
  std::int32_t bottom;
  std::int32_t start;
  DWORD time;
  int position;
  bool finished;
  // Positions are rounded to multiples of this; all cases but one leave it at a single pixel.
  std::int32_t step = 1;
};

PhysicsEngineParameters Parameters(const MotionCase& motion) {
  PhysicsEngineParameters parameters;
  parameters.size = kPhysicsEngineParametersSize;
  parameters.velocity = motion.velocity;
  parameters.angle = motion.angle;
  parameters.bounds_top = motion.top;
  parameters.bounds_bottom = motion.bottom;
  parameters.view_width = 250;
  parameters.view_height = 300;
  parameters.start_y = motion.start;
  parameters.step_y = motion.step;
  return parameters;
}

// View height 300, so bounds 0 to 600 keep the position in [0, 300]. A glide at speed s stops after
// s / 1500 seconds, s * s / 3000 pixels on.
TEST(ScrollMotionTest, GlidesDeceleratesStopsAtABoundAndSpringsBack) {
  // Glide worked through: at 600 pixels a second, after 200 ms, 600 * 0.2 - 1500 * 0.2 * 0.2 / 2 =
  // 90. The slanted flick keeps 600 * sin 45 = 424 of its speed and so ends 424 * 424 / 3000 = 60
  // pixels on. The spring takes 300 ms and the distance left shrinks with the square of the time
  // left: from 360 it is 60 away, and half-way 60 * 0.5 * 0.5 = 15, hence 315.
  const MotionCase cases[] = {
      {"at rest it is finished at once", 0, kUp, 0, 600, 100, 0, 100, true},
      {"an upward finger raises the position", -600, kUp, 0, 600, 0, 0, 0, false},
      {"...decelerating", -600, kUp, 0, 600, 0, 200, 90, false},
      {"...until it stops", -600, kUp, 0, 600, 0, 400, 120, true},
      {"...and stays", -600, kUp, 0, 600, 0, 5000, 120, true},
      {"the velocity's sign does not matter", 600, kUp, 0, 600, 0, 200, 90, false},
      {"a downward finger lowers it", -600, kDown, 0, 600, 200, 200, 110, false},
      {"...to rest", -600, kDown, 0, 600, 200, 400, 80, true},
      {"a sideways flick does not move it", -600, kRight, 0, 600, 50, 0, 50, true},
      {"a slanted one moves it by its share", -600, kUpRight, 0, 600, 0, 1000, 60, true},
      {"a strong flick is under way", -3000, kUp, 0, 600, 250, 10, 280, false},
      {"...and stops at the bottom less the view", -3000, kUp, 0, 600, 250, 100, 300, true},
      {"...or at the top", -3000, kDown, 0, 600, 50, 20, 0, true},
      {"from the bottom on, an upward flick is over", -3000, kUp, 0, 600, 300, 0, 300, true},
      {"beyond the bottom it springs back", 0, kUp, 0, 600, 360, 0, 360, false},
      {"...easing out", 0, kUp, 0, 600, 360, 150, 315, false},
      {"...onto the bound", 0, kUp, 0, 600, 360, 300, 300, true},
      {"...whatever the velocity", -3000, kUp, 0, 600, 360, 150, 315, false},
      {"above the top it springs down", -3000, kDown, 0, 600, -40, 150, -10, false},
      {"...onto the top", 0, kUp, 0, 600, -40, 300, 0, true},
      {"content shorter than the view has no room", -3000, kUp, 0, 200, 0, 10, 0, true},
      {"a page's top is a bound too", 0, kUp, 420, 1260, 400, 300, 420, true},
      {"...and its bottom", -3000, kUp, 420, 1260, 900, 100, 960, true},
      {"positions come in whole steps", -600, kUp, 0, 600, 0, 100, 50, false, 10},
      {"the fastest flick ends in bounded time", -32767, kUp, 0, 10000000, 0, 30000, 357892, true},
  };
  for (const MotionCase& motion : cases) {
    const ScrollSample sample = ScrollMotion(Parameters(motion)).At(motion.time);
    EXPECT_EQ(sample.position, motion.position) << motion.what;
    EXPECT_EQ(sample.finished, motion.finished) << motion.what;
  }
}

TEST(ScrollMotionTest, ReportsTheVelocityAlongThePosition) {
  struct VelocityCase {
    const char* what;
    MotionCase motion;
    int velocity;
  };
  // The sign follows the position, not the velocity passed in. Half-way the glide has lost 1500 *
  // 0.2 of its 600, leaving 300. The spring starts at 2 * 60 / 0.3 = 400, towards smaller
  // positions. The position and finished fields inside each motion are fillers that this test does
  // not read.
  const VelocityCase cases[] = {
      {"a glide up, half-way", {"", -600, kUp, 0, 600, 0, 200, 0, false}, 300},
      {"a glide down, half-way", {"", -600, kDown, 0, 600, 200, 200, 0, false}, -300},
      {"a spring back from below, at its start", {"", 0, kUp, 0, 600, 360, 0, 0, false}, -400},
      {"none once finished", {"", -600, kUp, 0, 600, 0, 400, 0, false}, 0},
  };
  for (const VelocityCase& entry : cases) {
    EXPECT_EQ(ScrollMotion(Parameters(entry.motion)).At(entry.motion.time).velocity, entry.velocity) << entry.what;
  }
}

}  // namespace
}  // namespace platform
