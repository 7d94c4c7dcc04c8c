/*
 * Plays scripted finger steps into a GestureRecogniser and checks what a recording window
 * receives. Run passes on the steps with their own times, so nothing waits for real time, and
 * returns the messages that the window took. Name turns each message into a short word, so the
 * sequence test can compare whole touches as word lists. The other fixture tests look into points,
 * times and the packed arguments of pans and flicks, and the last test calls MeasureFlick directly
 * with samples of its own.
 */
#include "simulator/gesture_recogniser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/control.h"
#include "platform/windowing/gesture.h"
#include "tests/simulator/recording_window.h"

namespace simulator {
namespace {

using fixtures::Delivered;
using platform::DWORD;
using platform::POINT;

// The corner is away from the origin so that screen and window points differ: screen (100, 100) is
// (60, 40) in the window.
constexpr platform::RECT kWindowRect{40, 60, 240, 360};

// One step of a finger: down, move or up at a point and time, or only time passing.
struct Step {
  // An advance carries only a time; its point is ignored, so the cases leave it empty.
  enum Kind { kDown, kMove, kUp, kAdvance } kind;
  POINT screen;
  DWORD time;
};

// A mouse message is recognised by its message number and returns early; anything else is named by
// its gesture. The flags follow in a fixed order, so the last pan of a flick is always
// "pan+last+inertia".
std::string Name(const Delivered& delivered) {
  switch (delivered.message) {
    case platform::WM_LBUTTONDOWN:
      return "down";
    case platform::WM_LBUTTONUP:
      return "up";
    case platform::WM_MOUSEMOVE:
      return "move";
    default:
      break;
  }
  std::string name;
  switch (delivered.gesture) {
    case platform::GID_BEGIN:
      name = "begin";
      break;
    case platform::GID_END:
      name = "end";
      break;
    case platform::GID_PAN:
      name = "pan";
      break;
    case platform::GID_SCROLL:
      name = "scroll";
      break;
    case platform::GID_HOLD:
      name = "hold";
      break;
    case platform::GID_SELECT:
      name = "select";
      break;
    case platform::GID_DOUBLESELECT:
      name = "double";
      break;
    default:
      // An unknown gesture keeps its number, so that a failed comparison shows what arrived.
      name = "gesture" + std::to_string(delivered.gesture);
  }
  if ((delivered.flags & platform::GF_BEGIN) != 0) {
    name += "+first";
  }
  if ((delivered.flags & platform::GF_END) != 0) {
    name += "+last";
  }
  if ((delivered.flags & platform::GF_INERTIA) != 0) {
    name += "+inertia";
  }
  return name;
}

class GestureRecogniserTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SelectManualClock(); }

  // The recogniser keeps its state from one call to the next. Tests that call this in a loop rely
  // on Take handing over only what came since the call before.
  std::vector<Delivered> Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::kDown:
          recogniser_.Down(window_.Window(), step.screen, step.time);
          break;
        case Step::kMove:
          recogniser_.Move(step.screen, step.time);
          break;
        case Step::kUp:
          recogniser_.Up(step.screen, step.time);
          break;
        case Step::kAdvance:
          recogniser_.Advance(step.time);
          break;
      }
    }
    return window_.Take();
  }

  static std::vector<std::string> Names(const std::vector<Delivered>& delivered) {
    std::vector<std::string> names;
    names.reserve(delivered.size());
    for (const Delivered& one : delivered) {
      names.push_back(Name(one));
    }
    return names;
  }

  // A straight drag from `from`, `count` moves of (dx, dy) every `interval` ms, released at the last point.
  static std::vector<Step> Drag(POINT from, int dx, int dy, int count, DWORD interval, DWORD start = 1000) {
    // The finger goes down without moving. Drag({100, 300}, 0, -30, 3, 16) is down at 1000, moves
    // to y 270, 240 and 210 at 1016, 1032 and 1048, then up.
    std::vector<Step> steps{{Step::kDown, from, start}};
    POINT point = from;
    DWORD time = start;
    for (int i = 0; i < count; ++i) {
      point = POINT{point.x + dx, point.y + dy};
      time += interval;
      steps.push_back({Step::kMove, point, time});
    }
    // The release has the time of the last move, so the finger never rests and a fast drag ends as
    // a flick.
    steps.push_back({Step::kUp, point, time});
    return steps;
  }

  // Declared before the recogniser and so destroyed after it, since Down gives the recogniser this
  // window.
  fixtures::RecordingWindow window_{kWindowRect};
  GestureRecogniser recogniser_;
};

TEST_F(GestureRecogniserTest, EachTouchGivesThePlatformsSequence) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
  };
  // Several cases sit right at a limit. The late second tap goes down 301 ms after the first
  // release, at 1351 against 1050. A hold comes at 500 ms, while a release at 499 ms is still a
  // tap. A wobble of 4 and 3 pixels sends a mouse move but no pan. The slow drag runs at 200
  // pixels a second and the flick at 1875. A drag always closes with an extra pan marked last,
  // even when the release adds no movement.
  const std::vector<Case> cases = {
      {"tap",
       {{Step::kDown, {100, 100}, 1000}, {Step::kUp, {100, 100}, 1050}},
       {"down", "begin", "select", "end", "up"}},
      {"a wobble within the slop is still a tap",
       {{Step::kDown, {100, 100}, 1000}, {Step::kMove, {104, 97}, 1020}, {Step::kUp, {103, 98}, 1050}},
       {"down", "begin", "move", "select", "end", "up"}},
      {"double tap",
       {{Step::kDown, {100, 100}, 1000},
        {Step::kUp, {100, 100}, 1050},
        {Step::kDown, {103, 102}, 1250},
        {Step::kUp, {103, 102}, 1300}},
       {"down", "begin", "select", "end", "up", "down", "begin", "double", "end", "up"}},
      {"a late second tap is a tap of its own",
       {{Step::kDown, {100, 100}, 1000},
        {Step::kUp, {100, 100}, 1050},
        {Step::kDown, {100, 100}, 1351},
        {Step::kUp, {100, 100}, 1400}},
       {"down", "begin", "select", "end", "up", "down", "begin", "select", "end", "up"}},
      {"a far second tap is a tap of its own",
       {{Step::kDown, {100, 100}, 1000},
        {Step::kUp, {100, 100}, 1050},
        {Step::kDown, {150, 100}, 1100},
        {Step::kUp, {150, 100}, 1150}},
       {"down", "begin", "select", "end", "up", "down", "begin", "select", "end", "up"}},
      {"a third quick tap starts a new pair",
       {{Step::kDown, {100, 100}, 1000},
        {Step::kUp, {100, 100}, 1050},
        {Step::kDown, {100, 100}, 1100},
        {Step::kUp, {100, 100}, 1150},
        {Step::kDown, {100, 100}, 1200},
        {Step::kUp, {100, 100}, 1250}},
       {"down", "begin", "select", "end", "up", "down", "begin", "double", "end", "up", "down", "begin", "select",
        "end", "up"}},
      {"hold",
       {{Step::kDown, {100, 100}, 1000}, {Step::kAdvance, {}, 1500}, {Step::kUp, {100, 100}, 1700}},
       {"down", "begin", "hold", "end", "up"}},
      {"released just before the hold is a tap",
       {{Step::kDown, {100, 100}, 1000}, {Step::kAdvance, {}, 1499}, {Step::kUp, {100, 100}, 1499}},
       {"down", "begin", "select", "end", "up"}},
      {"the hold comes with the next move when nobody advanced",
       {{Step::kDown, {100, 100}, 1000}, {Step::kMove, {101, 100}, 1600}, {Step::kUp, {101, 100}, 1700}},
       {"down", "begin", "hold", "move", "end", "up"}},
      {"pans may follow a hold",
       {{Step::kDown, {100, 100}, 1000},
        {Step::kAdvance, {}, 1600},
        {Step::kMove, {100, 130}, 1700},
        {Step::kUp, {100, 130}, 1900}},
       {"down", "begin", "hold", "move", "pan+first", "pan+last", "end", "up"}},
      {"slow drag",
       Drag({100, 100}, 0, 20, 3, 100),
       {"down", "begin", "move", "pan+first", "move", "pan", "move", "pan", "pan+last", "end", "up"}},
      {"flick",
       Drag({100, 300}, 0, -30, 3, 16),
       {"down", "begin", "move", "pan+first", "move", "pan", "move", "pan", "pan+last+inertia", "scroll", "end", "up"}},
      {"a drag that rests before the release is no flick",
       {{Step::kDown, {100, 300}, 1000}, {Step::kMove, {100, 200}, 1016}, {Step::kUp, {100, 200}, 1300}},
       {"down", "begin", "move", "pan+first", "pan+last", "end", "up"}},
      {"a finger that moves only on its way up drags",
       {{Step::kDown, {100, 100}, 1000}, {Step::kUp, {100, 160}, 1400}},
       {"down", "begin", "pan+first", "pan+last", "end", "up"}},
      {"no tap follows a drag",
       {{Step::kDown, {100, 100}, 1000},
        {Step::kMove, {100, 140}, 1100},
        {Step::kUp, {100, 140}, 1400},
        {Step::kDown, {100, 140}, 1450},
        {Step::kUp, {100, 140}, 1500}},
       {"down", "begin", "move", "pan+first", "pan+last", "end", "up", "down", "begin", "select", "end", "up"}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    GestureRecogniser fresh;
    // Replaces the recogniser that Run uses. The cases all start at time 1000, so without this a
    // tap left over from one case could pair with the first tap of the next.
    recogniser_ = fresh;
    EXPECT_EQ(Names(Run(one.steps)), one.expected);
  }
}

TEST_F(GestureRecogniserTest, GesturesCarryScreenPointsAndMouseMessagesWindowPoints) {
  // The finger goes from (100, 100) to (120, 140) in two moves, at 100 pixels a second across, too
  // slow for a flick.
  const std::vector<Delivered> delivered = Run(Drag({100, 100}, 10, 20, 2, 100));
  ASSERT_EQ(Names(delivered).front(), "down");
  EXPECT_EQ(delivered.front().wparam, 1u);  // the left button is down
  EXPECT_EQ(delivered.front().point.x, 100 - kWindowRect.left);
  EXPECT_EQ(delivered.front().point.y, 100 - kWindowRect.top);
  EXPECT_EQ(delivered.back().wparam, 0u);
  // 120 on the screen is 80 in the window.
  EXPECT_EQ(delivered.back().point.x, 120 - kWindowRect.left);
  for (const Delivered& one : delivered) {
    if (one.message == platform::WM_GESTURE) {
      // The drag only goes right, so a screen x is never below 100. A window x would lie between
      // 60 and 80 and fail here.
      EXPECT_GE(one.point.x, 100) << Name(one);
      EXPECT_GE(one.time, 1000u) << Name(one);
    }
  }
  // The second message is the begin gesture, which carries the point and time of the touch itself.
  EXPECT_EQ(delivered[1].point.x, 100);
  EXPECT_EQ(delivered[1].point.y, 100);
  EXPECT_EQ(delivered[1].time, 1000u);
}

TEST_F(GestureRecogniserTest, PansReportTheMovementSinceThePreviousPan) {
  // The first move stays within the slop and gives no pan. The next pan counts from the touch, not
  // from where the slop was left: (100, 115) less (100, 100) is (0, 15). Then (80, 125) gives
  // (-20, 10), and the release at (78, 125) gives (-2, 0) in the last pan. It comes 250 ms after
  // the last move, so there is no flick.
  const std::vector<Delivered> delivered = Run({{Step::kDown, {100, 100}, 1000},
                                                {Step::kMove, {103, 103}, 1050},
                                                {Step::kMove, {100, 115}, 1100},
                                                {Step::kMove, {80, 125}, 1150},
                                                {Step::kUp, {78, 125}, 1400}});
  std::vector<PanDelta> deltas;
  for (const Delivered& one : delivered) {
    if (one.gesture == platform::GID_PAN) {
      deltas.push_back(UnpackPanDelta(one.arguments));
      EXPECT_EQ(one.arguments >> kArgumentsHighShift, 0u) << "a pan without a flick carries no speed";
    }
  }
  // Checked with an assertion that stops the test, because the lines below index the list.
  ASSERT_EQ(deltas.size(), 3u);
  EXPECT_EQ(deltas[0].dx, 0);
  EXPECT_EQ(deltas[0].dy, 15);
  EXPECT_EQ(deltas[1].dx, -20);
  EXPECT_EQ(deltas[1].dy, 10);
  EXPECT_EQ(deltas[2].dx, -2);
  EXPECT_EQ(deltas[2].dy, 0);
}

TEST_F(GestureRecogniserTest, AFlickCarriesSpeedDirectionAndAngleOnItsLastPanAndScroll) {
  // Angles run anticlockwise from the right although y grows downwards on the screen: up is a
  // quarter turn, left a half, down three quarters. On an exact diagonal the vertical direction
  // wins, so (30, -30) counts as up with an angle of an eighth of a turn.
  struct Case {
    int dx;
    int dy;
    FingerDirection direction;
    DWORD angle;
  };
  // 30 pixels every 16 ms: 48 ms for 90 pixels, 1875 pixels a second.
  const Case cases[] = {
      {0, -30, FingerDirection::kUp, kAngleStepsPerTurn / 4},
      {0, 30, FingerDirection::kDown, kAngleStepsPerTurn * 3 / 4},
      {30, 0, FingerDirection::kRight, 0},
      {-30, 0, FingerDirection::kLeft, kAngleStepsPerTurn / 2},
      {30, -30, FingerDirection::kUp, kAngleStepsPerTurn / 8},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(::testing::Message() << one.dx << "," << one.dy);
    // Starts in the middle of the window, so that 90 pixels in each tested direction stay inside
    // it.
    const std::vector<Delivered> delivered = Run(Drag({140, 200}, one.dx, one.dy, 3, 16));
    ASSERT_GE(delivered.size(), 4u);
    // A flick ends with last pan, scroll, end and up, so these two are fourth and third from the
    // back. The size check above keeps the indexes valid.
    const Delivered& last_pan = delivered[delivered.size() - 4];
    const Delivered& scroll = delivered[delivered.size() - 3];
    ASSERT_EQ(Name(scroll), "scroll");
    // The high part holds the flick; the low part of a pan holds its movement, so only the high
    // parts can agree.
    EXPECT_EQ(last_pan.arguments >> kArgumentsHighShift, scroll.arguments >> kArgumentsHighShift);
    const FlickMotion motion = UnpackFlick(scroll.arguments);
    EXPECT_EQ(motion.direction, one.direction);
    EXPECT_EQ(motion.angle, one.angle);
    const DWORD straight = 1875;
    // A diagonal step is 30 times the square root of 2, about 42.4 pixels, in 16 ms, which is 2652
    // pixels a second. The tolerance of one allows for rounding.
    EXPECT_NEAR(motion.speed, one.dx != 0 && one.dy != 0 ? 2652 : straight, 1);
  }
}

TEST(MeasureFlickTest, TakesOnlyTheLastWindowAndCapsTheSpeed) {
  // At the release at 1000 the sample of 890 is 110 ms old and must be left out; counting from it
  // would give 100 pixels in 110 ms, about 909 a second. Only the sample of 950 counts.
  const std::vector<FingerSample> samples = {{{0, 0}, 0}, {{0, 500}, 890}, {{0, 540}, 950}};
  EXPECT_EQ(MeasureFlick(samples, {{0, 600}, 1000}).speed, 1200u);  // 60 pixels in 50 ms
  EXPECT_EQ(MeasureFlick(samples, {{0, 540}, 1200}).speed, 0u);     // rested
  const std::vector<FingerSample> far = {{{0, 0}, 1000}};
  // 30,000 pixels in one millisecond would be 30 million a second, so the result is held at the
  // cap.
  EXPECT_EQ(MeasureFlick(far, {{0, 30000}, 1001}).speed, kMaxSpeed);
  // The tick count overflows between the two times. Unsigned subtraction still gives the true gap:
  // 0x10 less 0xFFFFFFF0 is 0x20, or 32.
  const std::vector<FingerSample> wrapped = {{{0, 0}, 0xFFFFFFF0u}};
  EXPECT_EQ(MeasureFlick(wrapped, {{32, 0}, 0x10u}).speed, 1000u);  // 32 pixels over the wrap in 32 ms
}

}  // namespace
}  // namespace simulator
