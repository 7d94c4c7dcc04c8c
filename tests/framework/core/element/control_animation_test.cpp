/*
 * Runs control animations on the manual clock and checks values, timing and completion counts at
 * chosen moments. The fixture adds one control 50 wide at x = 7, and completions are delegates
 * that raise a shared counter. Time passes through AdvanceClock, in milliseconds, while the
 * animation calls take seconds. Tests step to a moment, read the property, and then often step
 * further to show that nothing else moves or completes.
 */
#include <gtest/gtest.h>

#include "framework/core/element/control.h"
#include "framework/core/element/curve_animation.h"
#include "platform/clock/control.h"
#include "tests/framework/core/element/canvas_fixture.h"

namespace framework::testing {
namespace {

// The delegate's context is the counter itself, so several animations can report to the same one.
platform::HRESULT CountCompletion(int* count) {
  ++*count;
  return platform::S_OK;
}

class ControlAnimationTest : public CanvasFixture {
 protected:
  // With the delay of 0.25 s below, a move started at 0 begins at 250 ms and ends at 750 ms.
  static constexpr float kDuration = 0.5F;
  static constexpr float kDelay = 0.25F;

  // The base must run first: AddControl attaches to the canvas that it creates.
  void SetUp() override {
    CanvasFixture::SetUp();
    control_ = AddControl(u"Mover", {7, 0, 57, 20});
  }

  // AnimateX (-40, 100, 0.5 s, delay 0.25 s, curve 3), counting completions.
  void StartMove() {
    const AnimationCompletion completion = MakeDelegate(&completions_, &CountCompletion);
    ASSERT_EQ(control_->AnimateX(-40, 100, kDuration, kDelay, AnimationCurve::kEaseInOut, &completion), platform::S_OK);
    // Starting must not complete the animation from inside the call.
    EXPECT_EQ(completions_, 0);
  }

  platform::RefPtr<CControl> control_;
  int completions_ = 0;
};

TEST_F(ControlAnimationTest, DelayedMoveWaitsThenEasesAndLandsExactly) {
  StartMove();
  ASSERT_TRUE(platform::AdvanceClock(200));
  // At 200 ms the delay is still running. The control stays at 7, so the start value of -40 is not
  // applied ahead of time.
  EXPECT_EQ(control_->GetX(), 7);
  EXPECT_EQ(control_->GetWidth(), 50);
  // Now at 500 ms, halfway through the move, so the position must lie strictly between both ends.
  ASSERT_TRUE(platform::AdvanceClock(300));
  EXPECT_GT(control_->GetX(), -40);
  EXPECT_LT(control_->GetX(), 100);
  // 200 + 300 + 250 = 750 ms, the exact end. The value has to be 100 without rounding short or
  // overshooting.
  ASSERT_TRUE(platform::AdvanceClock(250));
  EXPECT_EQ(control_->GetX(), 100);
  EXPECT_EQ(control_->GetWidth(), 50);
  ASSERT_TRUE(platform::AdvanceClock(500));
  EXPECT_EQ(control_->GetX(), 100);
  EXPECT_EQ(completions_, 1);
}

TEST_F(ControlAnimationTest, StopModesDecideValueAndCompletion) {
  struct Case {
    const char* what;
    StopMode mode;
    bool lands_at_end;
    int completions;
  };
  const Case cases[] = {
      {"complete", StopMode::kComplete, true, 1},
      {"freeze", StopMode::kFreeze, false, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    completions_ = 0;
    // Undoes the previous case, which left the control at 100 or wherever it froze.
    ASSERT_EQ(control_->SetX(7), platform::S_OK);
    StartMove();
    ASSERT_TRUE(platform::AdvanceClock(500));
    // Read before stopping, because a freeze must keep precisely this value. The move is halfway
    // here, so it cannot be mistaken for the end value.
    const int moving = control_->GetX();
    ASSERT_EQ(control_->StopXAnimation(test.mode), platform::S_OK);
    EXPECT_EQ(control_->GetX(), test.lands_at_end ? 100 : moving);
    EXPECT_EQ(completions_, test.completions);
    // Well past the original end at 750 ms: a stopped animation that was still attached would move
    // the control or complete again by now.
    ASSERT_TRUE(platform::AdvanceClock(1000));
    EXPECT_EQ(control_->GetX(), test.lands_at_end ? 100 : moving);
    EXPECT_EQ(completions_, test.completions);
  }
}

// One call animates two axes, yet the counter must reach 1 and not 2.
TEST_F(ControlAnimationTest, PositionCompletionComesOnceWithTheSecondAxis) {
  const AnimationCompletion completion = MakeDelegate(&completions_, &CountCompletion);
  ASSERT_EQ(control_->AnimatePositionTo(30.0F, 40.0F, 0.1F, 0, AnimationCurve::kEaseOut, &completion), platform::S_OK);
  ASSERT_TRUE(platform::AdvanceClock(100));
  EXPECT_EQ(control_->GetX(), 30);
  EXPECT_EQ(control_->GetY(), 40);
  // Completions run with the next frame.
  ASSERT_TRUE(platform::AdvanceClock(100));
  EXPECT_EQ(completions_, 1);
}

TEST_F(ControlAnimationTest, WidthAnimationKeepsAnAnchorInPlace) {
  auto centred = AddControl(u"Centred", {0, 0, 100, 10});
  // The anchor lies halfway across the width of 100, at x = 50. At a width of 60 halfway is 30, so
  // the left edge has to move to 50 - 30 = 20.
  ASSERT_EQ(centred->SetAnchor(50, 0), platform::S_OK);
  ASSERT_EQ(centred->AnimateWidthTo(60, 0.1F, 0, AnimationCurve::kEaseIn, nullptr), platform::S_OK);
  ASSERT_TRUE(platform::AdvanceClock(100));
  EXPECT_EQ(centred->GetX(), 20);
  EXPECT_EQ(centred->GetWidth(), 60);
}

TEST_F(ControlAnimationTest, FailedAnimationsAttachNothingAndNeverComplete) {
  // Outside a window's tree an element has no clock.
  auto loose = platform::MakeRef<CControl>();
  ASSERT_EQ(loose->CreateElement(), platform::S_OK);
  const AnimationCompletion completion = MakeDelegate(&completions_, &CountCompletion);
  EXPECT_EQ(loose->AnimateOpacityTo(0.0F, 0.2F, 0, AnimationCurve::kSharpOut, &completion), platform::E_OUTOFMEMORY);

  // The count is one past the last curve, the smallest value that must be refused.
  const auto past_the_table = static_cast<AnimationCurve>(kAnimationCurveCount);
  EXPECT_EQ(control_->AnimateXTo(50, 0.1F, 0, past_the_table, &completion), platform::E_INVALIDARG);
  EXPECT_EQ(
      CreateCurveAnimation(nullptr, platform::kLatticeX, 0, 0, 0, 0, AnimationCurve::kEaseIn, 1, nullptr, nullptr),
      platform::E_INVALIDARG);
  // Longer than the refused animations would have taken, so one that had been attached after all
  // would show up in the position or the counter.
  ASSERT_TRUE(platform::AdvanceClock(500));
  EXPECT_EQ(control_->GetX(), 7);
  EXPECT_EQ(completions_, 0);
}

TEST_F(ControlAnimationTest, NegativeVisibilitiesDurationsAndDelaysBecomeZero) {
  ASSERT_EQ(control_->AnimateVisibilityTo(-0.5F, -1.0F, -2.0F, AnimationCurve::kEaseIn, nullptr), platform::S_OK);
  // Positions are signed.
  ASSERT_EQ(
      control_->AnimatePropertyTo(platform::kLatticeX, -2.0F, 0, 0, AnimationCurve::kEaseIn, nullptr, kAttachPrimary),
      platform::S_OK);
  // Duration and delay were both cut to 0, so a step of no time is enough to reach the end values.
  // Visibility -0.5 arrives as 0, while x keeps its -2.
  ASSERT_TRUE(platform::AdvanceClock(0));
  EXPECT_EQ(control_->GetVisibility(), 0.0F);
  EXPECT_EQ(control_->GetX(), -2);
}

TEST_F(ControlAnimationTest, StopAllRecursesIntoChildren) {
  auto child = AddControl(u"Child", {0, 0, 10, 10}, control_.Get());
  const AnimationCompletion completion = MakeDelegate(&completions_, &CountCompletion);
  ASSERT_EQ(child->AnimateOpacityTo(0.0F, 1.0F, 0, AnimationCurve::kEaseIn, &completion), platform::S_OK);
  ASSERT_EQ(control_->AnimateYTo(90, 1.0F, 0, AnimationCurve::kEaseIn, &completion), platform::S_OK);
  // The second argument extends the stop to children. Both animations last a second and the clock
  // has not moved, so the end values and the two completions come from this call itself.
  ASSERT_EQ(control_->StopAllAnimations(StopMode::kComplete, true), platform::S_OK);
  EXPECT_EQ(child->GetOpacity(), 0.0F);
  EXPECT_EQ(control_->GetY(), 90);
  EXPECT_EQ(completions_, 2);
}

}  // namespace
}  // namespace framework::testing
