// Where windows lie and how they are found: position and size, Z order, point mapping, the foreground
// window, the visible part, finding and walking, subclassing and gesture records.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/clock/control.h"
#include "platform/windowing/control.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_data.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_surface.h"
#include "platform/windowing/window_tree.h"
#include "window_test_support.h"

namespace platform {
namespace {

using testing::Log;
using testing::PumpThread;
using testing::Received;

// Checks window placement and lookup by changing windows and comparing the answers of the query
// functions with the messages logged on the way. The fixture makes the windows through Make and
// destroys them after each test, because top-level windows share one front-to-back order and a
// leftover would change what is found or covered. Most calls act on the test thread's own windows
// and take effect before they return, so the clock is hardly advanced. Pending paints and gestures
// are inspected with PeekMessage, which can leave them in the queue.
constexpr UINT kKeepZOrder = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
constexpr UINT kUnknownPositionFlag = 0x8000;
constexpr UINT kUnknownWalk = 99;

using Coordinates = std::array<LONG, 2>;
// An array can be compared as a whole in a single check.
Coordinates At(const POINT& point) {
  return {point.x, point.y};
}

class WindowGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectManualClock();
    testing::RegisterRecordingClass();
    Log().Take();
  }
  // Windows left over would lie in front of the next test's.
  void TearDown() override {
    // The list may hold windows the test has destroyed itself, so the result is ignored.
    for (const HWND window : made_) {
      DestroyWindow(window);
    }
  }

  // Use this instead of testing::MakeWindow, so that TearDown knows the window.
  HWND Make(DWORD style, HWND parent, RECT rect, std::u16string_view title = u"") {
    const HWND window = testing::MakeWindow(style, parent, rect, title);
    made_.push_back(window);
    return window;
  }

 private:
  std::vector<HWND> made_;
};

TEST_F(WindowGeometryTest, SetWindowPosReportsTheNewPlaceAndSize) {
  const HWND window = Make(WS_VISIBLE, HWND{}, RECT{0, 0, 100, 100});
  ASSERT_TRUE(AdvanceClock(0));  // the first paint
  Log().Take();

  ASSERT_TRUE(SetWindowPos(window, HWND_TOP, 10, 20, 30, 40, SWP_NOZORDER));
  std::vector<Received> received = Log().Take();
  ASSERT_EQ(received.size(), 2u) << "both sent before SetWindowPos returns";
  EXPECT_EQ(received[0].message, WM_WINDOWPOSCHANGED);
  ASSERT_TRUE(received[0].position);
  const WINDOWPOS& position = *received[0].position;
  EXPECT_EQ(position.hwnd, window);
  EXPECT_EQ((std::array{position.x, position.y, position.cx, position.cy}), (std::array{10, 20, 30, 40}));
  // The flags arrive as the caller passed them.
  EXPECT_EQ(position.flags, SWP_NOZORDER);
  EXPECT_EQ(received[1].message, WM_SIZE);
  // Width in the low word, height in the high word: 40 * 65536 + 30.
  EXPECT_EQ(received[1].lparam, static_cast<LPARAM>(MakeLong(30, 40)));
  RECT rect;
  ASSERT_TRUE(GetWindowRect(window, &rect));
  // Right and bottom are position plus size: 10 + 30 and 20 + 40. The client rectangle below
  // starts at 0, 0.
  EXPECT_EQ(rect, (RECT{10, 20, 40, 60}));
  ASSERT_TRUE(GetClientRect(window, &rect));
  EXPECT_EQ(rect, (RECT{0, 0, 30, 40}));
  MSG message;
  ASSERT_TRUE(PeekMessage(&message, PM_REMOVE));
  EXPECT_EQ(message.message, WM_PAINT) << "a new size repaints";
  // The paint is dispatched so that the peek after the next move finds an empty queue.
  DispatchMessage(message);
  Log().Take();

  // SWP_NOSIZE makes the two zeros meaningless: the window stays 30 by 40 and ends at 80, 100.
  ASSERT_TRUE(SetWindowPos(window, HWND_TOP, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  received = Log().Take();
  ASSERT_EQ(received.size(), 1u) << "no WM_SIZE when the size is kept";
  EXPECT_EQ(received[0].message, WM_WINDOWPOSCHANGED);
  EXPECT_FALSE(PeekMessage(&message, PM_NOREMOVE)) << "a move alone does not repaint";
  ASSERT_TRUE(GetWindowRect(window, &rect));
  EXPECT_EQ(rect, (RECT{50, 60, 80, 100}));

  EXPECT_FALSE(SetWindowPos(window, window, 0, 0, 1, 1, SWP_NOMOVE)) << "only HWND_TOP is offered";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // An unknown flag makes the whole call fail.
  EXPECT_FALSE(SetWindowPos(window, HWND_TOP, 0, 0, 1, 1, kUnknownPositionFlag));
}

TEST_F(WindowGeometryTest, SetWindowPosOnAnotherThreadsWindowWaitsForItsAnswer) {
  const PumpThread pump;
  Log().Take();
  ASSERT_TRUE(SetWindowPos(pump.Window(), HWND_TOP, 0, 0, 5, 5, SWP_NOZORDER | SWP_NOMOVE));
  // The entry is already in the log without any clock advance, so the call did not return before
  // the other thread had handled the message.
  const std::vector<Received> changed = Log().Take(WM_WINDOWPOSCHANGED);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].thread, pump.Id());
}

TEST_F(WindowGeometryTest, ChildrenAreWalkedFrontFirstAndRaisedToTheTop) {
  const HWND parent = Make(WS_VISIBLE, HWND{}, RECT{0, 0, 100, 100});
  const HWND a = Make(WS_CHILD, parent, RECT{0, 0, 10, 10});
  const HWND b = Make(WS_CHILD, parent, RECT{0, 0, 10, 10});
  const HWND owned = Make(0, parent, RECT{0, 0, 10, 10});  // no WS_CHILD: still walked as a child
  // Starts at the front child and follows GW_HWNDNEXT until it yields a null handle.
  const auto walk = [parent] {
    std::vector<HWND> order;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      order.push_back(child);
    }
    return order;
  };
  // A new window goes in front of its siblings, so the walk is the reverse of the creation order.
  EXPECT_EQ(walk(), (std::vector<HWND>{owned, b, a}));
  ASSERT_TRUE(SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  // Raising a moves it alone; owned and b keep their order behind it.
  EXPECT_EQ(walk(), (std::vector<HWND>{a, owned, b}));
  ASSERT_TRUE(SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, kKeepZOrder));
  EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a) << "SWP_NOZORDER keeps the order";
  EXPECT_EQ(GetParent(a), parent);
  EXPECT_EQ(GetParent(owned), parent);
  EXPECT_EQ(GetParent(parent), HWND{});
  // Having no child and asking for an unknown walk both return a null handle; for the latter the
  // error code is checked as well.
  EXPECT_EQ(GetWindow(a, GW_CHILD), HWND{});
  EXPECT_EQ(GetWindow(a, kUnknownWalk), HWND{});
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(WindowGeometryTest, FindWindowTakesTheFrontmostTopLevelMatch) {
  const HWND back = Make(0, HWND{}, RECT{}, u"Geometry Finder");
  const HWND front = Make(0, HWND{}, RECT{}, u"Geometry Finder");
  Make(WS_CHILD, front, RECT{}, u"Geometry Child");
  // Two windows share this title in another case. The later one lies in front and is the one
  // found.
  EXPECT_EQ(FindWindow(testing::kRecordingClass, u"geometry finder"), front);
  EXPECT_EQ(FindWindow(u"recordingwindow", u""), front);
  // Bringing the older window to the foreground moves it to the front, so the same search now
  // finds it.
  ASSERT_TRUE(SetForegroundWindow(back));
  EXPECT_EQ(FindWindow(u"", u"GEOMETRY FINDER"), back);
  EXPECT_EQ(FindWindow(u"", u"Geometry Child"), HWND{}) << "children are not top-level";
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

  std::array<char16_t, 4> short_buffer;
  // A buffer of four takes three characters and the terminator, and the count leaves the
  // terminator out. The string_view built below relies on that terminator.
  EXPECT_EQ(GetClassName(front, short_buffer), 3);
  EXPECT_EQ(std::u16string_view(short_buffer.data()), u"Rec");
  std::array<char16_t, 32> buffer;
  EXPECT_EQ(GetClassName(front, buffer), static_cast<int>(testing::kRecordingClass.size()));

  SetDesktopWindow(back);
  EXPECT_EQ(GetDesktopWindow(), back);
  DestroyWindow(back);
  // Destroying the desktop window clears the setting, so no dead handle is returned.
  EXPECT_EQ(GetDesktopWindow(), HWND{});
}

TEST_F(WindowGeometryTest, PointsMapThroughChildAncestorsOnly) {
  const HWND parent = Make(WS_VISIBLE, HWND{}, RECT{100, 200, 400, 500});
  const HWND child = Make(WS_CHILD | WS_VISIBLE, parent, RECT{10, 20, 60, 70});
  const HWND owned = Make(WS_VISIBLE, parent, RECT{5, 5, 50, 50});  // in screen coordinates

  POINT point{1, 2};
  ASSERT_TRUE(ClientToScreen(child, &point));
  // The child's corner and its parent's are both added: 1 + 10 + 100 and 2 + 20 + 200.
  EXPECT_EQ(At(point), (Coordinates{111, 222}));
  ASSERT_TRUE(ScreenToClient(child, &point));
  EXPECT_EQ(At(point), (Coordinates{1, 2}));
  point = POINT{};
  ASSERT_TRUE(ClientToScreen(owned, &point));
  // Without WS_CHILD the window's own corner is already on the screen, so the parent's 100, 200 is
  // not added.
  EXPECT_EQ(At(point), (Coordinates{5, 5}));

  std::array<POINT, 2> points{POINT{0, 0}, POINT{3, 4}};
  // Returns the shift it applied to the points, x in the low word and y in the high word. The
  // second point moves from 3, 4 to 13, 24.
  EXPECT_EQ(MapWindowPoints(child, parent, points), static_cast<int>(MakeLong(10, 20)));
  EXPECT_EQ(At(points[1]), (Coordinates{13, 24}));
  // A negative shift is packed as 16-bit words: -10 becomes 65526 and -20 becomes 65516.
  EXPECT_EQ(MapWindowPoints(parent, child, points),
            static_cast<int>(MakeLong(static_cast<WORD>(-10), static_cast<WORD>(-20))));
  EXPECT_EQ(At(points[0]), (Coordinates{0, 0}));
  // A result of 0 can mean a shift of nothing or a failure. Clearing the error first is what lets
  // a caller tell the two apart.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(MapWindowPoints(parent, parent, points), 0);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS) << "a shift of 0 is a success";

  // The child moves with its parent.
  ASSERT_TRUE(SetWindowPos(parent, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  RECT rect;
  ASSERT_TRUE(GetWindowRect(child, &rect));
  // The parent now lies at 0, 0, so the child's screen rectangle equals its place within the
  // parent.
  EXPECT_EQ(rect, (RECT{10, 20, 60, 70}));

  ASSERT_TRUE(DestroyWindow(parent));
  // The child was destroyed along with its parent, so its handle is no longer valid.
  EXPECT_EQ(MapWindowPoints(child, HWND{}, points), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_FALSE(ClientToScreen(child, &point));
}

TEST_F(WindowGeometryTest, TheForegroundWindowComesToTheFrontAndIsForgottenWhenItDies) {
  const HWND first = Make(WS_VISIBLE, HWND{}, RECT{0, 0, 10, 10});
  const HWND second = Make(WS_VISIBLE, HWND{}, RECT{0, 0, 10, 10});
  ASSERT_TRUE(SetForegroundWindow(first));
  EXPECT_EQ(GetForegroundWindow(), first);
  // The second window was made later and lay in front until the first was brought to the
  // foreground.
  EXPECT_EQ(GetWindow(second, GW_HWNDFIRST), first);
  ASSERT_TRUE(DestroyWindow(first));
  EXPECT_EQ(GetForegroundWindow(), HWND{});
  EXPECT_FALSE(SetForegroundWindow(first));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(WindowGeometryTest, TheVisiblePartLeavesOutWhatCoversIt) {
  const HWND window = Make(WS_VISIBLE, HWND{}, RECT{0, 0, 100, 100});
  const HWND child = Make(WS_CHILD | WS_VISIBLE, window, RECT{50, 50, 150, 150});
  const HWND cover = Make(WS_VISIBLE, HWND{}, RECT{0, 0, 100, 50});
  // One position of the cover and the expected result for the window behind it. The bounds enclose
  // what is left visible, so a hole in the middle makes the area complex but leaves the bounds at
  // full size.
  struct Case {
    const char* what;
    RECT cover;
    VisibleArea kind;
    RECT bounds;
  };
  const Case cases[] = {
      {"the top half covered", RECT{0, 0, 100, 50}, VisibleArea::kSimple, RECT{0, 50, 100, 100}},
      {"a hole in the middle", RECT{25, 25, 75, 75}, VisibleArea::kComplex, RECT{0, 0, 100, 100}},
      {"all covered", RECT{-10, -10, 110, 110}, VisibleArea::kNone, RECT{}},
      {"covered elsewhere", RECT{200, 200, 300, 300}, VisibleArea::kSimple, RECT{0, 0, 100, 100}},
  };
  for (const Case& test : cases) {
    // Takes a position and a size, so the rectangle is converted: -10 to 110 becomes a width of
    // 120. SWP_NOZORDER leaves the cover in front.
    ASSERT_TRUE(SetWindowPos(cover, HWND_TOP, test.cover.left, test.cover.top, RectWidth(test.cover),
                             RectHeight(test.cover), SWP_NOZORDER));
    const std::optional<VisiblePart> part = GetWindowVisiblePart(window);
    ASSERT_TRUE(part) << test.what;
    EXPECT_EQ(part->kind, test.kind) << test.what;
    // The window's own child overlaps its lower right quarter throughout, yet the last case
    // expects the full area: a child does not count as covering its parent.
    EXPECT_EQ(part->bounds, test.bounds) << test.what;
  }

  // Raised above the cover, hidden, and a child clipped to its parent.
  ASSERT_TRUE(SetWindowPos(cover, HWND_TOP, 0, 0, 100, 100, SWP_NOZORDER));
  ASSERT_TRUE(SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_EQ(GetWindowVisiblePart(window)->kind, VisibleArea::kSimple);
  const std::optional<VisiblePart> clipped = GetWindowVisiblePart(child);
  EXPECT_EQ(clipped->kind, VisibleArea::kSimple);
  // The child reaches from 50 to 150 in a parent that ends at 100, so 50 by 50 remain. The bounds
  // are in the child's own coordinates and start at 0, 0.
  EXPECT_EQ(clipped->bounds, (RECT{0, 0, 50, 50}));
  EXPECT_TRUE(ShowWindow(window, SW_HIDE)) << "it was visible";
  EXPECT_EQ(GetWindowVisiblePart(window)->kind, VisibleArea::kNone);
  EXPECT_EQ(GetWindowVisiblePart(child)->kind, VisibleArea::kNone) << "hidden with its parent";
  // The child was not hidden itself; visibility also depends on the parent.
  EXPECT_FALSE(IsWindowVisible(child));
  ASSERT_TRUE(DestroyWindow(window));
  // A destroyed window gives no value at all, which differs from kNone for a window that exists
  // but cannot be seen.
  EXPECT_FALSE(GetWindowVisiblePart(window));
}

// Answers WM_USER itself and hands everything else to the procedure it replaced.
WNDPROC replaced_proc = nullptr;
constexpr LRESULT kInterceptedAnswer = 42;
LRESULT InterceptingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) {
    return kInterceptedAnswer;
  }
  // Needs replaced_proc to be set, which the test does with the result of SetWindowProc before it
  // sends anything.
  return CallWindowProc(replaced_proc, window, message, wparam, lparam);
}

TEST_F(WindowGeometryTest, ASubclassCallsThePreviousProcedureForWhatItLeaves) {
  const HWND window = Make(0, HWND{}, RECT{});
  const WNDPROC original = GetWindowProc(window);
  replaced_proc = SetWindowProc(window, &InterceptingProc);
  ASSERT_EQ(replaced_proc, original);
  Log().Take();

  EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), kInterceptedAnswer);
  SendMessage(window, WM_USER + 1, 5, 0);
  // One entry for two sends: WM_USER was answered above and never reached the recording procedure.
  const std::vector<Received> passed_on = Log().Take();
  ASSERT_EQ(passed_on.size(), 1u);
  EXPECT_EQ(passed_on[0].message, WM_USER + 1);
  EXPECT_EQ(passed_on[0].wparam, 5u);

  EXPECT_EQ(SetWindowProc(window, replaced_proc), &InterceptingProc) << "giving the original back";
  EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 0);
  EXPECT_EQ(Log().Take(WM_USER).size(), 1u);
  // A null procedure is refused and nullptr is returned in place of a previous procedure.
  EXPECT_EQ(SetWindowProc(window, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(CallWindowProc(nullptr, window, WM_USER, 0, 0), 0);
}

TEST_F(WindowGeometryTest, AGestureRecordIsReadByHandleAndClosedOnce) {
  const HWND window = Make(0, HWND{}, RECT{});
  GESTUREINFO record;
  record.dwFlags = GF_BEGIN;
  record.dwID = GID_SELECT;
  record.ptsLocation = POINTS{3, 4};
  record.dwSequenceID = 77;
  record.ullArguments = 5;
  ASSERT_TRUE(DeliverGesture(window, record));
  MSG message;
  // The message stays queued, so the record remains open while the test reads it through the
  // handle.
  ASSERT_TRUE(PeekMessage(&message, PM_NOREMOVE));
  ASSERT_EQ(message.message, WM_GESTURE);
  EXPECT_EQ(message.wParam, GID_SELECT);
  const HGESTUREINFO handle = GestureInfoHandleFrom(message.lParam);

  GESTUREINFO info;
  ASSERT_TRUE(GetGestureInfo(handle, &info));
  // The record passed in named no target; delivery filled it in.
  EXPECT_EQ(info.hwndTarget, window);
  EXPECT_EQ(info.dwFlags, GF_BEGIN);
  EXPECT_EQ((std::array{info.ptsLocation.x, info.ptsLocation.y}), (std::array<std::int16_t, 2>{3, 4}));
  EXPECT_EQ(info.dwSequenceID, 77u);
  EXPECT_EQ(info.ullArguments, 5u);
  // The caller states its structure size in cbSize, and a size one byte short is refused.
  info.cbSize = sizeof(GESTUREINFO) - 1;
  EXPECT_FALSE(GetGestureInfo(handle, &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

  // The recording procedure leaves WM_GESTURE to DefWindowProc, which closes the record.
  ASSERT_TRUE(PeekMessage(&message, PM_REMOVE));
  DispatchMessage(message);
  // The right size is restored so that the next failure can come from the closed handle alone.
  info.cbSize = sizeof(GESTUREINFO);
  EXPECT_FALSE(GetGestureInfo(handle, &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // The record is already closed, so closing it by hand fails too.
  EXPECT_FALSE(CloseGestureInfoHandle(handle));

  // A record whose message is never delivered is closed with its window.
  ASSERT_TRUE(DeliverGesture(window, record));
  // Peeked to get the handle but never dispatched, so DefWindowProc has no chance to close this
  // record.
  ASSERT_TRUE(PeekMessage(&message, PM_NOREMOVE));
  const HGESTUREINFO undelivered = GestureInfoHandleFrom(message.lParam);
  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_FALSE(GetGestureInfo(undelivered, &info));
  EXPECT_FALSE(DeliverGesture(window, record));
}

}  // namespace
}  // namespace platform
