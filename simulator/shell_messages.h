#pragma once

// The messages and records by which the home screen and the shell's windows talk: the soft-key bar's
// toolbar messages and button record, the keys, and the shell's own notifications.

#include "platform/base/types.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/toolbar.h"
#include "platform/windowing/virtual_keys.h"

namespace simulator {

// The toolbar's button-information messages and record.
using platform::TB_GETBUTTONINFO;
using platform::TB_SETBUTTONINFO;
using platform::TBBUTTONINFO;
using platform::TBIF_TEXT;

// The soft keys' commands as WM_COMMAND's low word carries them.
constexpr platform::WORD kSoftKey1Command = 4869;
constexpr platform::WORD kSoftKey2Command = 4870;
constexpr platform::WORD kLumenSoftKey2Command = 18200;

// The soft-key bar's background: wParam kBarBackgroundFlag with lParam a bitmap the sender keeps, or 0
// and 0 to go back to the plain bar.
constexpr platform::UINT kSetBarBackgroundMessage = 0x059A;
constexpr platform::WPARAM kBarBackgroundFlag = 160;

// Posted to the desktop window by the home screen: wParam 1 when it has started, 0 when it stops.
constexpr platform::UINT kDesktopHomeStateMessage = platform::WM_USER + 0x131;

// WM_SETTINGCHANGE codes after which a running home screen gives the shell back and the shell starts it
// again.
constexpr platform::WPARAM kSettingRestartItemA = 0xF2;
constexpr platform::WPARAM kSettingRestartItemB = 0x4B;

// Key codes as WM_KEYDOWN, WM_KEYUP and WM_HOTKEY carry them.
enum class KeyCode : platform::WORD {
  kReturn = platform::VK_RETURN,
  kLeft = platform::VK_LEFT,
  kUp = platform::VK_UP,
  kRight = platform::VK_RIGHT,
  kDown = platform::VK_DOWN,
  kHome = platform::VK_LWIN,
  kSoft1 = platform::VK_F1,
  kSoft2 = platform::VK_F2,
  kTalk = platform::VK_F3,
  kEnd = platform::VK_F4,
};

// WM_HOTKEY's lParam: the modifiers in the low word (kHotKeyUp on release), the key in the high word.
constexpr platform::WORD kHotKeyUp = 0x1000;
// WM_KEYDOWN's lParam: the repeat count in the low word; bit 30 set when the key was already down.
constexpr platform::LPARAM kKeyRepeatCount = 1;
constexpr platform::LPARAM kKeyWasDown = 0x40000000;
constexpr platform::LPARAM kKeyTransitionUp = static_cast<platform::LPARAM>(0x80000000u);

// The snapshot request that the home screen's event window and form window answer by writing their
// state into the registry.
constexpr platform::UINT kPublishStateMessage = 0x07E5;

}  // namespace simulator
