// Creating and destroying windows, classes, and what calls on a dead window do.

#include <array>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"
#include "platform/windowing/window_position.h"
#include "platform/windowing/window_tree.h"
#include "window_test_support.h"

namespace platform {
namespace {

using testing::Log;
using testing::MakeWindow;
using testing::Received;

// The message log is one static object shared by the whole process, so SetUp empties it; otherwise
// messages from an earlier test would be counted in the next one.
class WindowLifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::RegisterRecordingClass();
    Log().Take();
  }
};

TEST_F(WindowLifetimeTest, CreateSendsWmCreateWithTheCreationParameter) {
  int host = 0;
  // The address of host is the creation parameter. The recording procedure stores it as user data
  // while it handles WM_CREATE, so the reads below find it only if that message was sent with the
  // right CREATESTRUCT.
  const HWND window = CreateWindowEx(WS_EX_NOPARENTNOTIFY, testing::kRecordingClass, u"", WS_VISIBLE, 0, 0, 10, 10,
                                     HWND{}, HINSTANCE{}, &host);
  ASSERT_TRUE(window);
  const std::vector<Received> created = Log().Take(WM_CREATE);
  ASSERT_EQ(created.size(), 1u) << "WM_CREATE is sent before CreateWindowEx returns";
  EXPECT_EQ(created[0].window, window);
  EXPECT_EQ(GetWindowLongPtr(window, GWL_USERDATA), reinterpret_cast<LONG_PTR>(&host));
  // Setting returns the previous value, so the pointer comes back once more here and the next read
  // gives 5.
  EXPECT_EQ(SetWindowLongPtr(window, GWL_USERDATA, 5), reinterpret_cast<LONG_PTR>(&host));
  EXPECT_EQ(GetWindowLongPtr(window, GWL_USERDATA), 5);
  // A stored value may itself be 0, so a refused index is told apart by the last error and not by
  // the result.
  EXPECT_EQ(GetWindowLongPtr(window, GWL_USERDATA - 1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(DestroyWindow(window));
}

// An answer of -1 to WM_CREATE makes CreateWindowEx give up the window and return a null handle.
LRESULT RefusingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return message == WM_CREATE ? -1 : DefWindowProc(window, message, wparam, lparam);
}

TEST_F(WindowLifetimeTest, ClassesAreRegisteredOnceAndCanRefuseWindows) {
  WNDCLASS refusing;
  refusing.lpfnWndProc = &RefusingProc;
  refusing.lpszClassName = u"Refusing";
  ASSERT_NE(RegisterClass(refusing), 0);
  // Class names are compared without regard to case: this one collides with "Refusing", and the
  // lookup of "refusing" below finds the same class, so that creation fails through the
  // procedure's -1 and not for want of a class.
  refusing.lpszClassName = u"REFUSING";
  EXPECT_EQ(RegisterClass(refusing), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);

  EXPECT_FALSE(CreateWindowEx(0, u"refusing", u"", 0, 0, 0, 1, 1, HWND{}, HINSTANCE{}, nullptr));
  EXPECT_FALSE(CreateWindowEx(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, HWND{}, HINSTANCE{}, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
  EXPECT_FALSE(MakeWindow(WS_CHILD, HWND{}));
  EXPECT_EQ(GetLastError(), ERROR_TLW_WITH_WSCHILD);

  // A class is found by name and instance together. Instance 7 did not register this one, so the
  // call fails and leaves the class in place for the next line to remove.
  EXPECT_FALSE(UnregisterClass(u"Refusing", HINSTANCE(7)));
  EXPECT_TRUE(UnregisterClass(u"Refusing", HINSTANCE{}));
  EXPECT_FALSE(CreateWindowEx(0, u"Refusing", u"", 0, 0, 0, 1, 1, HWND{}, HINSTANCE{}, nullptr));
}

// A home screen registers its classes at every start and unregisters them at every stop; the atoms of
// the classes that went are handed out again, past the last one, while the held ones are passed over.
TEST_F(WindowLifetimeTest, ClassesRegisteredAndUnregisteredForeverKeepGettingAtoms) {
  WNDCLASS held;
  held.lpfnWndProc = &DefWindowProc;
  held.lpszClassName = u"Held";
  const ATOM held_atom = RegisterClass(held);
  ASSERT_NE(held_atom, 0);
  // Atoms from 0xC000 to 0xFFFF are 16384 values, so 65543 registrations run through that range
  // about four times. An allocator that only counted upwards would run out or wrap to low values
  // long before the end.
  constexpr int kRegistrations = 0x10000 + 7;
  WNDCLASS passing;
  passing.lpfnWndProc = &DefWindowProc;
  passing.lpszClassName = u"Passing";
  for (int registration = 0; registration < kRegistrations; ++registration) {
    const ATOM atom = RegisterClass(passing);
    // The lower bound also catches 0, which is what a failed registration returns.
    ASSERT_GE(atom, 0xC000) << registration;
    ASSERT_NE(atom, held_atom) << registration;
    ASSERT_TRUE(UnregisterClass(u"Passing", HINSTANCE{})) << registration;
  }
  EXPECT_TRUE(UnregisterClass(u"Held", HINSTANCE{}));
}

TEST_F(WindowLifetimeTest, DestroyIsSynchronousAndTakesEveryChildAlong) {
  const HWND host = MakeWindow(WS_VISIBLE, HWND{});
  const HWND owned = MakeWindow(0, host);  // a parent without WS_CHILD
  const HWND child = MakeWindow(WS_CHILD, host);
  const HWND grandchild = MakeWindow(WS_CHILD, child);
  // For a window without WS_CHILD, GetParent answers with the owner, so GetParent and GW_OWNER
  // agree on it. The real child has a parent but no owner, hence the null handle two lines down.
  EXPECT_EQ(GetParent(owned), host);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), host);
  EXPECT_EQ(GetWindow(child, GW_OWNER), HWND{});
  Log().Take();

  ASSERT_TRUE(DestroyWindow(host));
  const std::vector<Received> destroyed = Log().Take(WM_DESTROY);
  ASSERT_EQ(destroyed.size(), 4u);
  // The walk is depth first: host, then child with its grandchild, and the owned window last,
  // although it was created before the child.
  EXPECT_EQ(destroyed[0].window, host) << "the parent first, then its children";
  EXPECT_EQ(destroyed[1].window, child) << "children in Z order, front first";
  EXPECT_EQ(destroyed[2].window, grandchild);
  EXPECT_EQ(destroyed[3].window, owned);
  for (const HWND window : {host, owned, child, grandchild}) {
    EXPECT_FALSE(IsWindow(window));
  }
}

// Destroys itself again from its own WM_DESTROY and checks it is still alive meanwhile.
bool alive_during_destroy = false;
LRESULT SelfDestroyingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    // The nested DestroyWindow has to report success without sending WM_DESTROY again. This
    // procedure destroys the window at each WM_DESTROY, so a second message would recurse without
    // end.
    alive_during_destroy = IsWindow(window) && DestroyWindow(window);
  }
  return DefWindowProc(window, message, wparam, lparam);
}

TEST_F(WindowLifetimeTest, DestroyingAgainDuringWmDestroyDoesNothingMore) {
  WNDCLASS self_destroying;
  self_destroying.lpfnWndProc = &SelfDestroyingProc;
  self_destroying.lpszClassName = u"SelfDestroying";
  RegisterClass(self_destroying);
  const HWND window = CreateWindowEx(0, u"SelfDestroying", u"", 0, 0, 0, 1, 1, HWND{}, HINSTANCE{}, nullptr);
  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_TRUE(alive_during_destroy);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowLifetimeTest, CallsOnADeadWindowFailWithTheLastErrorSet) {
  const HWND window = MakeWindow(WS_VISIBLE, HWND{});
  // A timer and a posted message are left pending when the window goes, so the drain at the end
  // has something that could wrongly be delivered.
  ASSERT_TRUE(SetTimer(window, 1, 10, nullptr));
  ASSERT_TRUE(PostMessage(window, WM_USER, 0, 0));
  ASSERT_TRUE(DestroyWindow(window));
  Log().Take();

  struct Call {
    // Each lambda captures nothing and so converts to a plain function pointer. It reduces its
    // function's own result type to a bool in which false means failure, which lets one loop check
    // them all.
    const char* name;
    bool (*call)(HWND);
  };
  const Call calls[] = {
      {"PostMessage", [](HWND w) { return PostMessage(w, WM_USER, 0, 0); }},
      {"DestroyWindow", [](HWND w) { return DestroyWindow(w); }},
      {"SetWindowPos", [](HWND w) { return SetWindowPos(w, HWND_TOP, 0, 0, 1, 1, 0); }},
      {"ShowWindow", [](HWND w) { return ShowWindow(w, SW_SHOW); }},
      {"GetWindowRect",
       [](HWND w) {
         RECT r;
         return GetWindowRect(w, &r);
       }},
      {"InvalidateRect", [](HWND w) { return InvalidateRect(w, nullptr, true); }},
      {"SetTimer", [](HWND w) { return SetTimer(w, 2, 0, nullptr) != 0; }},
      {"KillTimer", [](HWND w) { return KillTimer(w, 1); }},
      {"SetWindowLongPtr", [](HWND w) { return SetWindowLongPtr(w, GWL_USERDATA, 1) != 0; }},
      {"SetWindowProc", [](HWND w) { return SetWindowProc(w, &DefWindowProc) != nullptr; }},
      {"GetParent", [](HWND w) { return GetParent(w) != HWND{}; }},
      {"GetClassName",
       [](HWND w) {
         std::array<char16_t, 8> b;
         return GetClassName(w, b) != 0;
       }},
      {"SendMessage", [](HWND w) { return SendMessage(w, WM_USER, 0, 0) != 0; }},
  };
  for (const Call& call : calls) {
    // Without this reset, the error left by the previous entry would satisfy the check even if the
    // current call set none.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(call.call(window)) << call.name;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE) << call.name;
  }
  MSG message;
  // The loop ends when the queue is empty. A WM_USER that had survived the window would reach the
  // recording procedure here and show up in the log.
  while (PeekMessage(&message, PM_REMOVE)) {
    DispatchMessage(message);
  }
  EXPECT_TRUE(Log().Take().empty()) << "nothing queued for the dead window is delivered";
  EXPECT_FALSE(IsWindow(HWND{}));
}

}  // namespace
}  // namespace platform
