/*
 * Registers watches on registry values and checks which messages reach a test window, when, and
 * with what data. A change posts a message, RecordingProcedure adds it to a list shared by the
 * whole process, and Received() dispatches what is still queued, then takes the list and leaves it
 * empty. An expectation on Received() thus covers the time since the previous call, so the order
 * of writes, clock advances and Received() calls matters.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/registry/registry_notify.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "registry_fixture.h"

namespace platform::testing {
namespace {

constexpr UINT kLockChanged = WM_USER + 3;
constexpr UINT kCookie = 2026;
constexpr DWORD kUserData = 77;

using Posts = std::vector<std::tuple<UINT, WPARAM, LPARAM>>;

// What the test window was sent: the manual clock's advance dispatches the test thread's messages itself.
Posts& Delivered() {
  static Posts delivered;
  return delivered;
}

LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages below WM_USER, such as those sent while the window is created, get the default
  // handling and stay out of the compared lists.
  if (message >= WM_USER) {
    Delivered().emplace_back(message, wparam, lparam);
    return 0;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

class RegistryWatch : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    // A static local registers the class once per process although SetUp runs for every test.
    static const ATOM registered = RegisterClass({0, &RecordingProcedure, HINSTANCE(), u"RegistryWatchTest"});
    ASSERT_NE(registered, 0);
    window_ = CreateWindowEx(0, u"RegistryWatchTest", u"", 0, 0, 0, 0, 0, HWND(), HINSTANCE(), nullptr);
    ASSERT_TRUE(window_);
  }
  void TearDown() override {
    // The list outlives the test, so it is emptied here; a leftover post would otherwise show up
    // in the next test's first Received().
    Received();
    DestroyWindow(window_);
    RegistryTest::TearDown();
  }

  // The messages posted to the window since the last call, as (message, wParam, lParam).
  static Posts Received() {
    MSG message;
    while (PeekMessage(&message, PM_REMOVE)) {
      DispatchMessage(message);
    }
    Posts received;
    received.swap(Delivered());
    return received;
  }

  HWND window_;
};

// The watch is registered before its key exists, and making the key posts nothing. wParam carries
// the DWORD, or 0 once the value holds a string or is gone.
TEST_F(RegistryWatch, FiresOnCreateChangeAndDeleteOfAValueThatDidNotExist) {
  HREGNOTIFY watch;
  ASSERT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", window_, kLockChanged, 0, &watch),
            S_OK);
  const HKEY state = CreateKey(HKEY_LOCAL_MACHINE, u"SYSTEM\\state");
  EXPECT_EQ(Received(), Posts{});
  // Names match without regard to case, and writing 1 over 1 is no change. Five writes and a
  // deletion thus give four posts: 1, 0x10, 0 for the string and 0 for the deletion.
  ASSERT_EQ(SetDword(state, u"lock", 1), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(state, u"Lock", 1), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(state, u"Lock", 0x10), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(state, u"Other", 5), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueEx(state, u"Lock", REG_SZ, StringBytes(u"on")), ERROR_SUCCESS);
  ASSERT_EQ(RegDeleteValue(state, u"Lock"), ERROR_SUCCESS);
  EXPECT_EQ(Received(),
            (Posts{{kLockChanged, 1, 0}, {kLockChanged, 0x10, 0}, {kLockChanged, 0, 0}, {kLockChanged, 0, 0}}));

  ASSERT_EQ(SetDword(state, u"Lock", 3), ERROR_SUCCESS);
  RegCloseKey(state);
  // Deleting the parent key takes the value 3 with it, so the watch reports 0 although the value
  // was not deleted by name.
  ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, u"System"), ERROR_SUCCESS);
  EXPECT_EQ(Received(), (Posts{{kLockChanged, 3, 0}, {kLockChanged, 0, 0}}));

  ASSERT_EQ(RegistryCloseNotification(watch), S_OK);
  EXPECT_EQ(RegistryCloseNotification(watch), E_INVALIDARG);
  RegCloseKey(CreateKey(HKEY_LOCAL_MACHINE, u"System\\State"));
  ASSERT_EQ(RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", 4), S_OK);
  EXPECT_EQ(Received(), Posts{});
}

TEST_F(RegistryWatch, WatchesAreTheirOwnAndCarryTheirUserData) {
  const HKEY player = CreateKey(HKEY_CURRENT_USER, u"System\\State\\MediaPlayer", REG_OPTION_VOLATILE);
  HREGNOTIFY elapsed;
  HREGNOTIFY other_root;
  // An empty subkey watches the key behind the handle itself. The user data 77 comes back in
  // lParam, beside the value 2500 in wParam.
  ASSERT_EQ(RegistryNotifyWindow(player, u"", u"Elapsed", window_, kCookie, kUserData, &elapsed), S_OK);
  // This watch has the same path and value name under another root, so mixing up the roots would
  // show as a kCookie + 1 post.
  ASSERT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"System\\State\\MediaPlayer", u"Elapsed", window_, kCookie + 1, 0,
                                 &other_root),
            S_OK);
  ASSERT_EQ(RegistrySetDWORD(HKEY_CURRENT_USER, u"System\\State\\MediaPlayer", u"Elapsed", 2500), S_OK);
  EXPECT_EQ(Received(), (Posts{{kCookie, 2500, kUserData}}));
  RegCloseKey(player);
  RegistryCloseNotification(elapsed);
  RegistryCloseNotification(other_root);
}

TEST_F(RegistryWatch, RefusesWhatItCannotWatch) {
  HREGNOTIFY watch;
  EXPECT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"A", u"B", HWND(), kCookie, 0, &watch), E_INVALIDARG);
  EXPECT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"A", u"B", window_, kCookie, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"A\\\\B", u"B", window_, kCookie, 0, &watch),
            HRESULT_FROM_WIN32(ERROR_BAD_PATHNAME));
  EXPECT_EQ(RegistryNotifyWindow(HKEY(424242), u"A", u"B", window_, kCookie, 0, &watch),
            HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE));
}

class BatchedRegistryWatch : public RegistryWatch {
 protected:
  // The clock is switched before the base set-up and back after the base tear-down, so the window
  // lives wholly in manual time.
  void SetUp() override {
    SelectManualClock();
    RegistryWatch::SetUp();
  }
  void TearDown() override {
    RegistryWatch::TearDown();
    SelectRealClock();
  }
};

TEST_F(BatchedRegistryWatch, WaitsForQuietButNoLongerThanTheMaximum) {
  constexpr DWORD kIdle = 500;
  constexpr DWORD kMaximum = 2000;
  constexpr DWORD kWithinIdle = 400;
  HREGNOTIFY batched;
  HREGNOTIFY immediate;
  ASSERT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", window_, kCookie, 0, &batched), S_OK);
  ASSERT_EQ(RegistryBatchNotification(batched, kIdle, kMaximum), S_OK);
  ASSERT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", window_, kCookie + 1, 0, &immediate),
            S_OK);

  // Changes closer together than the idle time are held, and go as one once the value is left alone.
  ASSERT_EQ(RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", 1), S_OK);
  ASSERT_TRUE(AdvanceClock(kWithinIdle));
  ASSERT_EQ(RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", 2), S_OK);
  ASSERT_TRUE(AdvanceClock(kWithinIdle));
  EXPECT_EQ(Received(), (Posts{{kCookie + 1, 1, 0}, {kCookie + 1, 2, 0}}));
  // The write of 2 at 400 ms restarted the idle time, so the batch falls due at 400 + 500 = 900 ms
  // and sends the latest value.
  ASSERT_TRUE(AdvanceClock(kIdle - kWithinIdle));
  EXPECT_EQ(Received(), (Posts{{kCookie, 2, 0}}));

  // A value that never rests is still reported when the maximum has passed since the first change held.
  DWORD elapsed = 0;
  // Values 10 to 14 are written at 0, 400, 800, 1200 and 1600 ms. The idle time would end at 2100
  // ms, so the post at 2000 ms comes from the maximum.
  for (DWORD value = 10; elapsed < kMaximum; ++value, elapsed += kWithinIdle) {
    ASSERT_EQ(RegistrySetDWORD(HKEY_LOCAL_MACHINE, u"nls\\overrides", u"STFmt", value), S_OK);
    // Received() also takes away the unbatched watch's post for this write, so after the loop just
    // the batched one is left.
    EXPECT_TRUE(std::ranges::none_of(Received(), [](const auto& post) { return std::get<0>(post) == kCookie; }));
    ASSERT_TRUE(AdvanceClock(kWithinIdle));
  }
  EXPECT_EQ(Received(), (Posts{{kCookie, 14, 0}}));

  // A deletion is held like any change; ending the watch drops what it holds.
  ASSERT_EQ(RegistryCloseNotification(immediate), S_OK);
  HKEY key;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"nls\\overrides", KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  ASSERT_EQ(RegDeleteValue(key, u"STFmt"), ERROR_SUCCESS);
  ASSERT_TRUE(AdvanceClock(kIdle));
  EXPECT_EQ(Received(), (Posts{{kCookie, 0, 0}}));
  ASSERT_EQ(SetDword(key, u"STFmt", 3), ERROR_SUCCESS);
  RegCloseKey(key);
  // The write of 3 is still held when the watch closes.
  ASSERT_EQ(RegistryCloseNotification(batched), S_OK);
  ASSERT_TRUE(AdvanceClock(kMaximum));
  EXPECT_EQ(Received(), Posts{});

  EXPECT_EQ(RegistryBatchNotification(batched, kIdle, kMaximum), E_INVALIDARG);
  ASSERT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"A", u"B", window_, kCookie, 0, &batched), S_OK);
  EXPECT_EQ(RegistryBatchNotification(batched, 0, kMaximum), E_INVALIDARG);
  EXPECT_EQ(RegistryBatchNotification(batched, kIdle, 0), E_INVALIDARG);
  RegistryCloseNotification(batched);
}

}  // namespace
}  // namespace platform::testing
