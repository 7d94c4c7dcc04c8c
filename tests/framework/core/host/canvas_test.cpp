/*
 * These tests drive a hosted canvas through its window and check what reaches controls, what
 * reaches the message hook and what is cleaned up afterwards. The fixture loads a form with two
 * nested layers and counts the events on both, while hook_.seen records the messages passed on to
 * the hook. Gesture returns the handle it sent, so a test can ask later whether the canvas closed
 * it. Handler name resolution and the frame rate text are tested separately, without a window.
 */
#include <array>

#include <gtest/gtest.h>

#include "framework/core/base/event_result.h"
#include "framework/core/host/callback_messages.h"
#include "framework/core/host/frame_statistics.h"
#include "framework/core/host/handler_provider.h"
#include "platform/windowing/messages.h"
#include "tests/framework/core/host/host_fixture.h"

namespace framework::testing {
namespace {

// The child covers canvas (10, 20) to (110, 70) and lies wholly inside the parent, so every hit on
// the child is also a hit on the parent.
constexpr char kTwoLayers[] =
    "<Form ID=\"F\"><Layer ID=\"Parent\" Width=\"240\" Height=\"320\">"
    "<Layer ID=\"Child\" Left=\"10\" Top=\"20\" Width=\"100\" Height=\"50\"/></Layer></Form>";

// Target of the Count delegate: answer is what the handler returns and decides whether the parent
// is asked next.
struct Counter {
  int calls = 0;
  platform::HRESULT answer = platform::S_OK;
};

platform::HRESULT Count(Counter* counter, CControl* /*sender*/, CEventArgs* /*args*/) {
  ++counter->calls;
  return counter->answer;
}

// Asking for the information fails once a handle has been closed, so success serves as the test
// for a record that is still open.
bool IsOpen(platform::HGESTUREINFO handle) {
  platform::GESTUREINFO info;
  return platform::GetGestureInfo(handle, &info);
}

class CanvasTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_GE(LoadForm("gestures.cpr", kTwoLayers), 0);
    // A borrowed pointer: form_ owns the control, so child_ is valid only while the form is
    // loaded.
    child_ = form_->FindDescendant(u"Parent.Child");
    ASSERT_NE(child_, nullptr);
    child_->OnSelect().Add(MakeDelegate(&child_select_, &Count));
    child_->OnPan().Add(MakeDelegate(&child_pan_, &Count));
    child_->OnEndGesture().Add(MakeDelegate(&child_end_, &Count));
    form_->FindDescendant(u"Parent")->OnSelect().Add(MakeDelegate(&parent_select_, &Count));
  }

  CControl* child_ = nullptr;
  // The counters are members because the subscriptions made in SetUp keep their addresses and are
  // used throughout the test body.
  Counter child_select_;
  Counter child_pan_;
  Counter child_end_;
  Counter parent_select_;
};

// The child's bottom right corner is screen (10 + 100, 26 + 20 + 50); both edges count as inside.
TEST_F(CanvasTest, SelectHitsTheChildUpToItsEdgeAndClosesTheRecord) {
  const platform::HGESTUREINFO inside = Gesture(platform::GID_SELECT, 110, 96);
  EXPECT_EQ(child_select_.calls, 1);
  EXPECT_FALSE(IsOpen(inside));
  // One pixel to the right of the edge misses, so the count stays at 1 from the first tap.
  Gesture(platform::GID_SELECT, 111, 96);
  EXPECT_EQ(child_select_.calls, 1);
}

TEST_F(CanvasTest, OnlyAHandledAnswerKeepsTheGestureFromTheParent) {
  struct Case {
    platform::HRESULT child_answer;
    int parent_calls;
  };
  // The point used below, canvas (50, 34), lies in both layers. S_OK lets the tap go on to the
  // parent; EVENT_RESULT_HANDLED ends it at the child.
  for (const Case& test : {Case{platform::S_OK, 1}, Case{EVENT_RESULT_HANDLED, 0}}) {
    child_select_.answer = test.child_answer;
    parent_select_.calls = 0;
    Gesture(platform::GID_SELECT, 50, 60);
    EXPECT_EQ(parent_select_.calls, test.parent_calls) << std::hex << test.child_answer;
  }
}

TEST_F(CanvasTest, DroppedGesturesReachNobodyUntilTheEndAndLeaveNoRecordOpen) {
  canvas_->DropGesturesUntilEnd();
  // Messages from the setup are forgotten here, so an empty list below means that the dropped
  // gestures were stopped before the hook saw them.
  hook_.seen.clear();
  const platform::HGESTUREINFO pan = Gesture(platform::GID_PAN, 50, 60);
  const platform::HGESTUREINFO select = Gesture(platform::GID_SELECT, 50, 60);
  EXPECT_EQ(child_pan_.calls, 0);
  EXPECT_EQ(child_select_.calls, 0);
  EXPECT_TRUE(hook_.seen.empty());
  const platform::HGESTUREINFO end = Gesture(platform::GID_END, 50, 60);
  EXPECT_EQ(child_end_.calls, 1);
  // A dropped gesture is not passed on to anyone else, so the canvas has to close its handle too;
  // otherwise the record would stay open.
  for (const platform::HGESTUREINFO handle : {pan, select, end}) {
    EXPECT_FALSE(IsOpen(handle));
  }
  // The end lifted the drop.
  Gesture(platform::GID_SELECT, 50, 60);
  EXPECT_EQ(child_select_.calls, 1);
}

TEST_F(CanvasTest, FirstPaintFiresOnceAndPaintsNeverReachTheHook) {
  struct Paints {
    int fired = 0;
  } paints;
  canvas_->OnFirstPaint().Add(MakeDelegate(
      &paints, +[](Paints* p, CCanvas* /*canvas*/) {
        ++p->fired;
        return platform::S_OK;
      }));
  // Called for the paint it brings about; the pixel itself does not matter. The Invalidate below
  // makes the second call paint again, which must not raise the event a second time.
  PixelAt(0, 0);
  canvas_->Invalidate();
  PixelAt(0, 0);
  EXPECT_EQ(paints.fired, 1);
  for (const platform::UINT message : hook_.seen) {
    EXPECT_NE(message, platform::WM_PAINT);
  }
}

// A callback that reports through outside variables. The destructor sets a flag the test owns, so
// the deletion can be checked without touching the freed object.
struct Posted final : IPostedCallback {
  explicit Posted(int* invoked, bool* deleted) : invoked_(invoked), deleted_(deleted) {}
  ~Posted() override { *deleted_ = true; }
  void Invoke() override { ++*invoked_; }
  int* invoked_;
  bool* deleted_;
};

TEST_F(CanvasTest, DelayedCallbacksRunAndAreDeletedOnlyWhenAsked) {
  // The message number is fetched at run time, and 0 would mean that none was obtained.
  const CallbackMessages numbers = GetCallbackMessages();
  ASSERT_NE(numbers.delayed, 0U);
  int invoked = 0;
  bool deleted = false;
  auto* kept = new Posted(&invoked, &deleted);
  const platform::HWND window = canvas_->GetHostedWindow();
  // With no flag in wParam the canvas only invokes the object, and the test still owns it.
  platform::SendMessage(window, numbers.delayed, 0, reinterpret_cast<platform::LPARAM>(kept));
  EXPECT_EQ(invoked, 1);
  EXPECT_FALSE(deleted);
  // The flag hands ownership over: the object is invoked once more and then deleted, so kept must
  // not be used after this line.
  platform::SendMessage(window, numbers.delayed, kDeleteAfterInvoke, reinterpret_cast<platform::LPARAM>(kept));
  EXPECT_EQ(invoked, 2);
  EXPECT_TRUE(deleted);
  hook_.seen.clear();
  // A null callback is tolerated even with the delete flag, and the message is consumed without
  // reaching the hook.
  platform::SendMessage(window, numbers.delayed, kDeleteAfterInvoke, 0);
  EXPECT_TRUE(hook_.seen.empty());
}

TEST_F(CanvasTest, FindCanvasClimbsToTheCanvas) {
  EXPECT_EQ(FindCanvas(child_).Get(), canvas_.Get());
  // The search begins with the control itself, so a canvas finds itself. A control without a
  // canvas above it, and null, both give null.
  EXPECT_EQ(FindCanvas(canvas_.Get()).Get(), canvas_.Get());
  const platform::RefPtr<CControl> loose = platform::MakeRef<CControl>();
  EXPECT_EQ(FindCanvas(loose.Get()), nullptr);
  EXPECT_EQ(FindCanvas(nullptr), nullptr);
}

// A handler on the heap that starts with one reference and deletes itself when the count reaches
// zero.
class MethodHandler final : public IEventHandler {
 public:
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --count_;
    if (left == 0) {
      delete this;
    }
    return left;
  }
  platform::HRESULT BindMethod(std::u16string_view method) override {
    // The name is stored before the result is chosen, so a successful case can compare exactly
    // what the resolver passed in.
    method_ = std::u16string(method);
    return method == u"Missing" ? platform::E_NOTIMPL : platform::S_OK;
  }
  platform::HRESULT Invoke(CControl* /*sender*/, CEventArgs* /*args*/) override { return platform::S_OK; }
  std::u16string method_;

 private:
  std::uint32_t count_ = 1;
};

// This provider lives on the test's stack, so Release only counts and must not delete. It is
// declared before the list that refers to it and is therefore destroyed after it.
class Provider final : public IHandlerProvider {
 public:
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override { return --count_; }
  std::u16string_view GetName() override { return u"Home"; }
  platform::RefPtr<IEventHandler> CreateHandler() override {
    // Adopt takes over the reference the new handler starts with. Adding another would leave the
    // count above zero and leak the object.
    return platform::RefPtr<IEventHandler>::Adopt(new MethodHandler());
  }

 private:
  std::uint32_t count_ = 1;
};

TEST(HandlerResolution, SplitsProviderAndMethod) {
  Provider provider;
  CHandlerProviderList providers;
  ASSERT_EQ(providers.Add(&provider), platform::S_OK);
  struct Case {
    std::u16string_view text;
    platform::HRESULT result;
    std::u16string_view method;
  };
  // The provider name ignores case, and the method is the text between the first and second colon,
  // so Extra is dropped. Without a colon the method is empty but still bound. An empty or unknown
  // provider gives E_FAIL, while a refused method returns the handler's own error.
  const Case cases[] = {
      {u"home:Open", platform::S_OK, u"Open"},
      {u"Home", platform::S_OK, u""},
      {u"Home:Open:Extra", platform::S_OK, u"Open"},
      {u":", platform::E_FAIL, u""},
      {u"", platform::E_FAIL, u""},
      {u"Other:Open", platform::E_FAIL, u""},
      {u"Home:Missing", platform::E_NOTIMPL, u""},
  };
  for (const Case& test : cases) {
    platform::RefPtr<IEventHandler> handler;
    EXPECT_EQ(ResolveEventHandler(providers, test.text, &handler), test.result);
    if (platform::Succeeded(test.result)) {
      ASSERT_TRUE(handler);
      // The cast holds because Provider, the only one in the list, creates nothing but
      // MethodHandler objects.
      EXPECT_EQ(static_cast<MethodHandler*>(handler.Get())->method_, test.method);
    } else {
      EXPECT_FALSE(handler);
    }
  }
}

}  // namespace
}  // namespace framework::testing

namespace framework::testing {
namespace {

TEST(FrameStatisticsText, SamplesOnceASecondAndFormatsTheRate) {
  struct Case {
    platform::DWORD rate;
    platform::DWORD frame_time;
    std::u16string_view text;
  };
  // The rate is in hundredths: 1234 prints as 12.3 and 6005, that is 60.05, as 60.1. The number in
  // brackets comes from the frame time: 1666 gives 60, which fits 100000 / 1666, and 0 prints as
  // 1000+ instead of being divided by. A rate of 0 leaves only the label.
  const Case cases[] = {
      {1234, 0, u"FPS: 12.3 (1000+)"},
      {0, 0, u"FPS"},
      {6005, 1666, u"FPS: 60.1 (60) Min: 60.1 Max: 60.1"},
  };
  for (const Case& test : cases) {
    // Each case gets a fresh object, so the minimum and maximum of one case do not show up in the
    // next.
    FrameStatistics statistics;
    EXPECT_FALSE(statistics.Advance(0));
    // Exactly 1000 after the start is not yet enough for a sample; 1016 is.
    EXPECT_FALSE(statistics.Advance(1000));
    ASSERT_TRUE(statistics.Advance(1016));
    std::array<char16_t, kFrameStatisticsTextChars> text{};
    statistics.Sample(test.rate, test.frame_time, text);
    EXPECT_EQ(std::u16string_view(text.data()), test.text);
    // Only 16 have passed since the last sample, so the interval has started anew.
    EXPECT_FALSE(statistics.Advance(1032));
  }
}

}  // namespace
}  // namespace framework::testing
