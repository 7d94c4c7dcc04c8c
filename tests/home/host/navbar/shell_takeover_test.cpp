/*
 * Takes over the shell's desktop and menu worker windows while no navigation bar frame exists, and
 * checks that messages still get through to the shell. The fixture registers both window classes
 * with one recording procedure and builds the windows; the test then subclasses them, sends each
 * message and compares the answer and the record. The windows are given back before the fixture
 * destroys them.
 */
#include "home/host/navbar/shell_takeover.h"

#include <vector>

#include <gtest/gtest.h>

#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/util/settings_keys.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/windowing/control.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/toolbar.h"
#include "platform/windowing/virtual_keys.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"

namespace home {
namespace {

struct Seen {
  platform::HWND window;
  platform::UINT message;
  platform::WPARAM wparam;
  bool operator==(const Seen&) const = default;
};

// What the shell's own procedures saw, and what they answer.
std::vector<Seen> seen;
constexpr platform::LRESULT kShellAnswer = 7;

platform::LRESULT ShellProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                            platform::LPARAM lparam) {
  // Messages below WM_USER get default handling and go unrecorded, apart from the five kinds the
  // test sends, so window creation does not fill the record. From WM_USER up, toolbar messages
  // included, everything is recorded.
  if (message < platform::WM_USER && message != platform::WM_ACTIVATE && message != platform::WM_KEYDOWN &&
      message != platform::WM_COMMAND && message != platform::WM_SETTINGCHANGE && message != platform::WM_HOTKEY) {
    return platform::DefWindowProc(window, message, wparam, lparam);
  }
  seen.push_back({window, message, wparam});
  return kShellAnswer;
}

class ShellTakeoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::CloseRegistryStore();
    for (const char16_t* name : {kDesktopClass, kMenuWorkerClass}) {
      platform::WNDCLASS shell_class;
      shell_class.lpfnWndProc = &ShellProc;
      shell_class.lpszClassName = name;
      // The result is dropped so that a class still registered from an earlier set-up is no
      // failure.
      static_cast<void>(platform::RegisterClass(shell_class));
    }
    desktop_ = platform::CreateWindowEx(0, kDesktopClass, {}, platform::WS_VISIBLE, 0, 26, 240, 268, {}, {}, nullptr);
    platform::SetDesktopWindow(desktop_);
    // The menu worker starts where the desktop window ends, at 26 + 268 = 294. It is created under
    // the desktop, so destroying the desktop takes it along.
    menu_worker_ = platform::CreateWindowEx(0, kMenuWorkerClass, {}, 0, 0, 294, 240, 26, desktop_, {}, nullptr);
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, u"SK1TEXT", u"Home"),
              platform::S_OK);
    ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, u"SK1URL", u"home.exe"),
              platform::S_OK);
  }
  void TearDown() override {
    platform::DestroyWindow(desktop_);
    platform::SetDesktopWindow({});
    platform::CloseRegistryStore();
  }

  platform::HWND desktop_;
  platform::HWND menu_worker_;
};

// The shell's windows are taken over before the frame exists and given back after it has gone: in
// between every message, those the frame would take included, reaches the shell's own procedure.
TEST_F(ShellTakeoverTest, WithoutAFrameTheShellGetsEveryMessage) {
  ASSERT_EQ(GetNavBarFrame(), nullptr);
  ASSERT_EQ(SubclassShellWindows(), platform::S_OK);
  const Seen cases[] = {
      {desktop_, platform::WM_ACTIVATE, platform::WA_ACTIVE},
      {desktop_, platform::WM_KEYDOWN, platform::VK_F4},
      {desktop_, platform::WM_KEYDOWN, platform::VK_RIGHT},
      {desktop_, platform::WM_SETTINGCHANGE, 0},
      {menu_worker_, platform::WM_COMMAND, kSoftKey2Command},
      {menu_worker_, platform::TB_SETBUTTONINFO, kSoftKey2Command},
      {menu_worker_, platform::WM_HOTKEY, 0},
  };
  for (const Seen& sent : cases) {
    SCOPED_TRACE(sent.message);
    // Clearing drops what earlier messages left. The record must then hold exactly the one message
    // sent, with the same window and wparam, and the shell's answer must come back unchanged.
    seen.clear();
    EXPECT_EQ(platform::SendMessage(sent.window, sent.message, sent.wparam, 0), kShellAnswer);
    EXPECT_EQ(seen, std::vector<Seen>{sent});
  }
  RestoreShellWindows();
}

}  // namespace
}  // namespace home
