/*
 * These tests send gestures at screen points into a canvas fixture and check which controls
 * answer. Each test builds a small control tree, subscribes plain functions to gesture events
 * through delegates, and lets Gesture walk the tree from root_. The subscribed functions write
 * into structs on the test's stack, and their return values steer the walk. Points are given in
 * screen coordinates while control rectangles are in canvas coordinates, so the window's top
 * offset has to be taken off y before comparing the two.
 */
#include <gtest/gtest.h>

#include "framework/core/base/event_result.h"
#include "framework/core/element/control.h"
#include "platform/windowing/message_ids.h"
#include "tests/framework/core/element/canvas_fixture.h"

namespace framework::testing {
namespace {

// Target of the Record delegate. A test sets answer before the gesture to choose what the handler
// returns, and reads calls afterwards. The subscription works through the struct's address, so it
// must be alive whenever a gesture is sent.
struct Recorder {
  int calls = 0;
  platform::HRESULT answer = platform::S_OK;
  bool had_gesture = false;
};

platform::HRESULT Record(Recorder* recorder, CControl* /*sender*/, CEventArgs* args) {
  ++recorder->calls;
  // This is overwritten on each call, so it describes the latest one. Null args are tested first
  // and count as no gesture.
  recorder->had_gesture = args && args->IsKindOf(CGestureEventArgs::kTypeId);
  return recorder->answer;
}

using ControlMessageTest = CanvasFixture;

TEST_F(ControlMessageTest, TapHitsTheChildRectangleIncludingItsEdges) {
  auto child = AddControl(u"Child", {10, 20, 110, 70});
  Recorder selected;
  child->OnSelect().Add(MakeDelegate(&selected, &Record));
  struct Case {
    int x;
    int y;
    int calls;
  };
  // The window lies at screen y 26: the child's canvas rectangle is (10, 20)-(110, 70).
  const Case cases[] = {{110, 96, 1}, {111, 96, 0}, {10, 46, 1}, {9, 46, 0}, {60, 97, 0}};
  // Taking 26 off y gives the canvas point: 96 becomes 70, the bottom edge, and still hits, while
  // 97 becomes 71 and misses. On the x axis 10 and 110 hit, 9 and 111 miss.
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.x << "," << test.y);
    selected.calls = 0;
    Gesture(platform::GID_SELECT, test.x, test.y);
    EXPECT_EQ(selected.calls, test.calls);
  }
  // The third row made the last hit. The two rows after it miss, so they leave the flag as that
  // call set it.
  EXPECT_TRUE(selected.had_gesture);
}

TEST_F(ControlMessageTest, OnlyAHandledAnswerKeepsTheTapFromTheParent) {
  auto parent = AddControl(u"Parent", {0, 0, 200, 200});
  auto child = AddControl(u"Child", {10, 20, 110, 70}, parent.Get());
  Recorder parent_selected;
  Recorder child_selected;
  parent->OnSelect().Add(MakeDelegate(&parent_selected, &Record));
  child->OnSelect().Add(MakeDelegate(&child_selected, &Record));
  struct Case {
    platform::HRESULT child_answer;
    int parent_calls;
    platform::LRESULT handled;
  };
  // Only EVENT_RESULT_HANDLED stops the walk and makes the dispatch return 1. A failure such as
  // E_FAIL counts like S_OK: the parent is still asked and the result stays 0.
  const Case cases[] = {
      {platform::S_OK, 1, 0},
      {EVENT_RESULT_HANDLED, 0, 1},
      {platform::E_FAIL, 1, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.child_answer);
    parent_selected.calls = 0;
    child_selected.calls = 0;
    child_selected.answer = test.child_answer;
    // Screen (50, 60) is canvas (50, 34), inside both rectangles, so the parent's count depends on
    // the child's answer alone.
    EXPECT_EQ(Gesture(platform::GID_SELECT, 50, 60), test.handled);
    EXPECT_EQ(child_selected.calls, 1);
    EXPECT_EQ(parent_selected.calls, test.parent_calls);
  }
}

TEST_F(ControlMessageTest, GestureIdsPickTheirEvents) {
  auto child = AddControl(u"Child", {10, 20, 110, 70});
  Recorder ended;
  Recorder panned;
  child->OnEndGesture().Add(MakeDelegate(&ended, &Record));
  child->OnPan().Add(MakeDelegate(&panned, &Record));
  // The end of a gesture reaches its subscribers wherever it ended; other ids need a hit.
  Gesture(platform::GID_END, 200, 300);
  // Canvas (200, 274) lies outside the child, so this pan is not counted and the single call
  // expected below comes from the next one.
  Gesture(platform::GID_PAN, 200, 300);
  Gesture(platform::GID_PAN, 50, 60);
  // An id outside the known ones hits the child but must raise neither of the two subscribed
  // events.
  constexpr platform::DWORD kUnknownGesture = 3;
  Gesture(kUnknownGesture, 50, 60);
  EXPECT_EQ(ended.calls, 1);
  EXPECT_EQ(panned.calls, 1);
}

TEST_F(ControlMessageTest, HiddenAndDisabledControlsSeeNothing) {
  auto hidden = AddControl(u"Hidden", {0, 0, 200, 200});
  auto inner = AddControl(u"Inner", {0, 0, 100, 100}, hidden.Get());
  auto faint = AddControl(u"Faint", {0, 0, 200, 200});
  Recorder inner_selected;
  Recorder faint_selected;
  inner->OnSelect().Add(MakeDelegate(&inner_selected, &Record));
  faint->OnSelect().Add(MakeDelegate(&faint_selected, &Record));
  // Visibility 0 takes the whole subtree out of the walk, so inner gets nothing although it is
  // visible itself. A visibility of 0.01 is still enough to be hit. The recorder on faint answers
  // S_OK, so it does not keep the tap from hidden.
  ASSERT_EQ(hidden->SetVisibility(0.0F), platform::S_OK);
  ASSERT_EQ(faint->SetVisibility(0.01F), platform::S_OK);
  Gesture(platform::GID_SELECT, 50, 60);
  EXPECT_EQ(inner_selected.calls, 0);
  EXPECT_EQ(faint_selected.calls, 1);
  // The false second argument limits the change to this control; true would climb to its parents
  // as well.
  ASSERT_EQ(faint->SetMessageEnabled(false, false), platform::S_OK);
  Gesture(platform::GID_SELECT, 50, 60);
  EXPECT_EQ(faint_selected.calls, 1);
  EXPECT_FALSE(root_->DispatchGesture(platform::GID_SELECT));
}

// Borrowed pointers for RemoveSibling. The victim becomes null once it is removed, which marks the
// work as done.
struct Remover {
  CControl* parent = nullptr;
  CControl* victim = nullptr;
};

platform::HRESULT RemoveSibling(Remover* remover, CControl* /*sender*/, CEventArgs* /*args*/) {
  if (remover->victim) {
    // This may drop the last reference to the victim, so the pointer is cleared right after and a
    // second call does nothing.
    remover->parent->RemoveChild(remover->victim);
    remover->victim = nullptr;
  }
  return platform::S_OK;
}

TEST_F(ControlMessageTest, HandlersMayReleaseSiblingsDuringTheWalk) {
  // The victim is held by its parent alone; the walk keeps it alive until its turn, when it is detached
  // and no longer hit.
  auto victim = AddControl(u"Victim", {0, 0, 200, 200});
  Recorder victim_selected;
  victim->OnSelect().Add(MakeDelegate(&victim_selected, &Record));
  // Attached last, this control is in front of the victim and gets the tap first. In the other
  // order the victim would be called before anyone removed it.
  auto remover_control = AddControl(u"Remover", {0, 0, 200, 200});
  Remover remover{root_.Get(), victim.Get()};
  remover_control->OnSelect().Add(MakeDelegate(&remover, &RemoveSibling));
  // Giving up the test's own reference leaves the parent's as the last one, so RemoveChild really
  // could free the victim in the middle of the walk.
  victim.Reset();
  Gesture(platform::GID_SELECT, 50, 60);
  EXPECT_EQ(victim_selected.calls, 0);
  EXPECT_EQ(root_->GetChildCount(), 1U);
}

TEST_F(ControlMessageTest, DroppedGesturesReachNobodyUntilTheirEnd) {
  auto child = AddControl(u"Child", {10, 20, 110, 70});
  Recorder selected;
  Recorder panned;
  Recorder ended;
  child->OnSelect().Add(MakeDelegate(&selected, &Record));
  child->OnPan().Add(MakeDelegate(&panned, &Record));
  child->OnEndGesture().Add(MakeDelegate(&ended, &Record));
  root_->DropGesturesUntilEnd();
  Gesture(platform::GID_PAN, 50, 60);
  Gesture(platform::GID_SELECT, 50, 60);
  // A zero count shows that dropped gestures are stopped before the tree is walked, not merely
  // ignored by the child.
  EXPECT_EQ(gestures_walked_, 0);
  // The end is itself delivered, hence one call on ended, and it lifts the drop so that the next
  // select arrives.
  Gesture(platform::GID_END, 50, 60);
  Gesture(platform::GID_SELECT, 50, 60);
  EXPECT_EQ(panned.calls, 0);
  EXPECT_EQ(ended.calls, 1);
  EXPECT_EQ(selected.calls, 1);
}

TEST_F(ControlMessageTest, ScreenToCanvasNeedsACanvas) {
  auto loose = platform::MakeRef<CControl>();
  ASSERT_EQ(loose->CreateElement(), platform::S_OK);
  int x = 5;
  int y = 30;
  // The control has no canvas above it, so the call fails and leaves x and y alone. The checks
  // below rely on that, because they reuse the same variables.
  EXPECT_EQ(loose->ScreenToCanvas(&x, &y), platform::E_UNEXPECTED);
  auto child = AddControl(u"Child", {0, 0, 1, 1});
  ASSERT_EQ(child->ScreenToCanvas(&x, &y), platform::S_OK);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 30 - kWindowTop);
}

}  // namespace
}  // namespace framework::testing
