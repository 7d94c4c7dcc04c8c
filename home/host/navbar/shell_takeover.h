#pragma once

// The navigation-bar frame's hold on the shell: the desktop window "DesktopExplorerWindow" and the
// soft-key bar's owner "menu_worker" are subclassed to see activation, keys, soft key 2, setting changes
// and the enter-animation message first; the Today soft key 1 is replaced by the home screen's own and
// saved whole under "OriginalKeys\112", so that Stop (CNavBarFrame::Stop) puts it back; the top bar and
// the soft-key bar get the Today background. Process-wide state, written on the UI thread only. Without a running frame
// both window procedures hand every message to the shell's own procedure.

#include <cstddef>

#include "platform/base/geometry.h"
#include "platform/base/hresult.h"
#include "platform/windowing/window_types.h"

namespace home {

constexpr std::size_t kClassNameChars = 260;
constexpr char16_t kDesktopClass[] = u"DesktopExplorerWindow";
constexpr char16_t kMenuWorkerClass[] = u"menu_worker";
// The command of soft key 2 on the soft keys' owner.
constexpr platform::WPARAM kSoftKey2Command = 4870;
// HKCU: the Today screen's soft key 2, its label as the key's default value.
constexpr char16_t kTodaySoftKey2Key[] = u"Software\\Zerizozed\\Today\\Keys\\113";
// What the shell sends its desktop window for the home key.
constexpr platform::UINT kShellHomeKeyMessage = 0x8008;
// WM_HOTKEY: the key is in the high word of lParam, with this bit on its release.
constexpr platform::LPARAM kHotKeyUpBit = 0x1000;

// Steps in order, stopping at the first failure: E_POINTER when a shell window is missing; the settings'
// "SK1TEXT" or "SK1URL" missing fails too (the shell's soft key 1 is saved by then).
platform::HRESULT SubclassShellWindows();
// Gives both windows their procedures back, restores soft key 1 and the label of soft key 2, and forgets
// the shell's windows: the next takeover finds them again.
void RestoreShellWindows();
// The label of soft key 2 through the shell's own procedure; nothing while not taken over.
platform::HRESULT SetShellSoftKey2Text(const char16_t* text);
// Hands the shell the Today background, painted to each bar's size, for the frame's form window (the top
// bar) and the soft keys' owner; off takes both back. E_UNEXPECTED without the shell's top bar or when
// the background cannot be painted; the shell's refusal as its last error.
platform::HRESULT SetTaskbarBackground(bool on);
platform::HRESULT SetMenuBarBackground(bool on);
// Asks for or sets (`message`: TB_GETBUTTONINFO, TB_SETBUTTONINFO) the label of the button `command`
// through the shell's own `procedure`, or by sending when there is none.
void SendSoftKeyLabel(platform::WNDPROC procedure, platform::HWND window, platform::WPARAM command, char16_t* text,
                      int capacity, platform::UINT message);
// Where the home screen lies: {0, top bar, screen width, screen height - bottom bar}.
platform::RECT ShellWorkArea();
// The soft-key bar (the menu worker's first child), or null.
platform::HWND SoftKeyBarWindow();

}  // namespace home
