#include <vector>

#include <gtest/gtest.h>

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

LRESULT QuietProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProc(window, message, wparam, lparam);
}

class RegistryWatch : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    static const ATOM registered = RegisterClass({0, &QuietProcedure, HINSTANCE(), u"RegistryWatchTest"});
    ASSERT_NE(registered, 0);
    window_ = CreateWindowEx(0, u"RegistryWatchTest", u"", 0, 0, 0, 0, 0, HWND(), HINSTANCE(), nullptr);
    ASSERT_TRUE(window_);
  }
  void TearDown() override {
    Received();
    DestroyWindow(window_);
    RegistryTest::TearDown();
  }

  // The messages posted to the window since the last call, as (message, wParam, lParam).
  std::vector<std::tuple<UINT, WPARAM, LPARAM>> Received() {
    std::vector<std::tuple<UINT, WPARAM, LPARAM>> received;
    MSG message;
    while (PeekMessage(&message, PM_REMOVE)) {
      if (message.hwnd == window_) {
        received.emplace_back(message.message, message.wParam, message.lParam);
      }
    }
    return received;
  }

  HWND window_;
};

using Posts = std::vector<std::tuple<UINT, WPARAM, LPARAM>>;

TEST_F(RegistryWatch, FiresOnCreateChangeAndDeleteOfAValueThatDidNotExist) {
  HREGNOTIFY watch;
  ASSERT_EQ(RegistryNotifyWindow(HKEY_LOCAL_MACHINE, u"System\\State", u"Lock", window_, kLockChanged, 0, &watch),
            S_OK);
  const HKEY state = CreateKey(HKEY_LOCAL_MACHINE, u"SYSTEM\\state");
  EXPECT_EQ(Received(), Posts{});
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
  ASSERT_EQ(RegistryNotifyWindow(player, u"", u"Elapsed", window_, kCookie, kUserData, &elapsed), S_OK);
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

}  // namespace
}  // namespace platform::testing
