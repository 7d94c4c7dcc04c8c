/*
 * Runs property animations and frame callbacks against a clock that the tests advance by hand,
 * checking positions and completion reports at chosen moments. Animate builds a curve, a schedule
 * and a pair of end values and attaches them to an element. RecordEnd then appends what it is told
 * to an Ends owned by the test. That object is passed as a raw pointer, so it has to outlive the
 * pending report. X reads the animated position back in whole pixels.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/ref_ptr.h"
#include "platform/lattice/lattice.h"
#include "tests/platform/lattice/lattice_fixture.h"

namespace platform::testing {
namespace {

constexpr LatticePoint kEaseFirst{0x8000, 0};
constexpr LatticePoint kEaseSecond{0x8000, 0xD000};

// The two vectors grow together: entry i of both describes the same report, so their size is the
// number of reports received.
struct Ends {
  std::vector<LatticeAnimationEnd> ends;
  std::vector<bool> completed;
};

void RecordEnd(ILatticeAnimation* animation, LatticeAnimationEnd end, void* context) {
  auto* ends = static_cast<Ends*>(context);
  ends->ends.push_back(end);
  // IsCompleted is asked inside the callback, so the answer is the one valid at the moment of the
  // report. Another success code than S_OK counts as not completed.
  ends->completed.push_back(animation->IsCompleted(end) == S_OK);
}

class LatticeAnimationTest : public LatticeTest {
 protected:
  // Attaches an eased animation of `code` from `from` to `to` pixels starting `delay` ms from now.
  HRESULT Animate(ILatticeElement& element, LatticePropertyCode code, LONG from, LONG to, DWORD duration, DWORD delay,
                  Ends* ends) {
    RefPtr<ILatticeClock> clock;
    RETURN_IF_FAILED(element.GetClock(clock.Put()));
    RefPtr<ILatticeAnimation> animation;
    RETURN_IF_FAILED(LatticeCreateAnimation(0, animation.Put()));
    RefPtr<ILatticeCurve> curve;
    RETURN_IF_FAILED(LatticeCreateCurve(0, &kEaseFirst, kLatticeOne, &kEaseSecond, duration, curve.Put()));
    RETURN_IF_FAILED(animation->Schedule(clock->GetTime(), delay, curve.Get()));
    // The completion is set before Attach, so no report can come before there is a receiver.
    RETURN_IF_FAILED(animation->SetCompletion(RecordEnd, ends));
    RETURN_IF_FAILED(animation->SetValues(from * kLatticeOne, to * kLatticeOne));
    return animation->Attach(&element, code, 1);
  }

  LONG X(ILatticeElement& element) {
    LatticeValue value = 0;
    EXPECT_EQ(element.GetProperty(kLatticeX, &value), S_OK);
    // Undoes the scaling done in Animate; a fraction of a pixel is dropped towards zero.
    return value / kLatticeOne;
  }
};

TEST_F(LatticeAnimationTest, DelayedEasedAnimationLandsExactlyAndCompletesOnce) {
  const RefPtr<ILatticeElement> element = NewChild(root_.Get(), RECT{7, 0, 17, 10}, 0xFF0000);
  Ends ends;
  // The element rests at 7, away from both ends, so a start value applied too early would show.
  // The delay covers 0 to 250 ms and the movement 250 to 750 ms: the checks fall at 200, 500 and
  // 750 ms.
  ASSERT_EQ(Animate(*element, kLatticeX, -40, 100, 500, 250, &ends), S_OK);
  EXPECT_TRUE(ends.ends.empty());  // never inside the attach
  Advance(200);
  EXPECT_EQ(X(*element), 7);
  Advance(300);
  EXPECT_GT(X(*element), -40);
  EXPECT_LT(X(*element), 100);
  Advance(250);
  EXPECT_EQ(X(*element), 100);
  Advance(100);
  ASSERT_EQ(ends.ends.size(), 1u);
  EXPECT_EQ(ends.ends[0], LatticeAnimationEnd::kFinished);
  EXPECT_TRUE(ends.completed[0]);
  Advance(500);
  EXPECT_EQ(ends.ends.size(), 1u);
}

TEST_F(LatticeAnimationTest, StopModes) {
  struct Case {
    LatticeStopMode mode;
    bool set_after_attach;
    LONG expected_x;  // -1: frozen between the ends
    bool completed;
  };
  const Case cases[] = {
      {LatticeStopMode::kComplete, false, 100, true},      {LatticeStopMode::kFreeze, false, -1, false},
      {LatticeStopMode::kEndUnlessSet, false, 100, false}, {LatticeStopMode::kEndUnlessSet, true, 33, false},
      {LatticeStopMode::kComplete, true, 33, true},
  };
  for (const Case& test : cases) {
    const RefPtr<ILatticeElement> element = NewChild(root_.Get(), RECT{0, 0, 10, 10}, 0xFF0000);
    Ends ends;
    ASSERT_EQ(Animate(*element, kLatticeX, 0, 100, 500, 0, &ends), S_OK);
    Advance(250);
    if (test.set_after_attach) {
      ASSERT_EQ(element->SetProperty(kLatticeX, 33 * kLatticeOne), S_OK);
    }
    // Read right before the stop, with no time passing in between, so a frozen animation has to
    // keep exactly this value.
    const LONG before = X(*element);
    ASSERT_EQ(element->StopAnimation(kLatticeX, LatticeStopScope::kProperty, test.mode), S_OK);
    if (test.expected_x < 0) {
      EXPECT_EQ(X(*element), before);
      EXPECT_GT(before, 0);
      EXPECT_LT(before, 100);
    } else {
      EXPECT_EQ(X(*element), test.expected_x) << static_cast<int>(test.mode);
    }
    ASSERT_EQ(ends.completed.size(), 1u);
    EXPECT_EQ(ends.completed[0], test.completed);
    // Runs past the animation's natural end at 500 ms, where a stopped animation must not report
    // again.
    Advance(500);
    EXPECT_EQ(ends.completed.size(), 1u);
    ASSERT_EQ(element->SetParent(nullptr), S_OK);
  }
}

TEST_F(LatticeAnimationTest, LaterStartSilencesEarlierForGood) {
  const RefPtr<ILatticeElement> element = NewChild(root_.Get(), RECT{0, 0, 10, 10}, 0xFF0000);
  Ends long_one;
  Ends short_one;
  // The first runs from 0 to 1000 ms, the second from 100 to 300 ms. The checks at 400 and 700 ms
  // therefore fall after the second has ended but while the first would still be moving the
  // element.
  ASSERT_EQ(Animate(*element, kLatticeX, 0, 1000, 1000, 0, &long_one), S_OK);
  ASSERT_EQ(Animate(*element, kLatticeX, 500, 600, 200, 100, &short_one), S_OK);
  Advance(50);
  EXPECT_LT(X(*element), 500);  // the delayed one changes nothing yet
  Advance(350);
  EXPECT_EQ(X(*element), 600);
  ASSERT_EQ(short_one.ends.size(), 1u);
  Advance(300);
  EXPECT_EQ(X(*element), 600);  // the first stays silent, yet completes at its end
  Advance(400);
  ASSERT_EQ(long_one.ends.size(), 1u);
  EXPECT_TRUE(long_one.completed[0]);
}

TEST_F(LatticeAnimationTest, ElementDeathEndsItsAnimationsOnce) {
  RefPtr<ILatticeElement> element = NewChild(root_.Get(), RECT{0, 0, 10, 10}, 0xFF0000);
  Ends ends;
  ASSERT_EQ(Animate(*element, kLatticeX, 0, 100, 500, 0, &ends), S_OK);
  Advance(100);
  ASSERT_EQ(element->SetParent(nullptr), S_OK);  // detached elements go on animating
  EXPECT_TRUE(ends.ends.empty());
  // With the parent gone this is the last reference, and the report is expected at once, without
  // advancing the clock.
  element.Reset();
  ASSERT_EQ(ends.ends.size(), 1u);
  EXPECT_EQ(ends.ends[0], LatticeAnimationEnd::kElementDied);
  EXPECT_FALSE(ends.completed[0]);
}

struct Ticks {
  int count = 0;
  int stop_after = 0;
  DWORD last_time = 0;
};

void CountTick(ILatticeElement* element, void* context, DWORD frame_time, int* /*changed*/, int* animating) {
  auto* ticks = static_cast<Ticks*>(context);
  ++ticks->count;
  ticks->last_time = frame_time;
  // With stop_after at 3, calls one and two ask for another frame and call three removes the
  // callback from within itself. The default of 0 removes it on the first call.
  if (ticks->count >= ticks->stop_after) {
    element->SetFrameCallback(nullptr, nullptr);
  } else {
    *animating = 1;
  }
}

TEST_F(LatticeAnimationTest, FrameCallbacksKeepFramesComingUntilTheyRemoveThemselves) {
  const RefPtr<ILatticeElement> element = NewChild(root_.Get(), RECT{0, 0, 10, 10}, 0);
  ASSERT_EQ(element->SetFlags(0), S_OK);  // hidden elements get their callbacks too
  Ticks ticks;
  ticks.stop_after = 3;
  ASSERT_EQ(element->SetFrameCallback(CountTick, &ticks), S_OK);
  Advance(200);
  EXPECT_EQ(ticks.count, 3);
  RefPtr<ILatticeWindow> window;
  ASSERT_EQ(LatticeGetWindowObject(window_, window.Put()), S_OK);
  // The frame clock still holds the time of the last frame, the same value the final callback
  // received.
  EXPECT_EQ(window->GetFrameClock()->frame_time, ticks.last_time);
  const int paints = paints_;
  Advance(200);
  EXPECT_EQ(paints_, paints);  // no frame while nothing changes
  ASSERT_EQ(window->ScheduleRedraw(), S_OK);
  Advance(20);
  EXPECT_EQ(paints_, paints + 1);
}

}  // namespace
}  // namespace platform::testing
