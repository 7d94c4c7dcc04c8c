#pragma once

// The pictorial frame's hold on the shell: the soft-key bar "MS_SOFTKEY_CE_1.0" ("CEOS10") is subclassed
// for the talk and home keys and shows the current page's soft key 2; the desktop window
// "DesktopExplorerWindow" for resizing, activation, the direction and end keys, the home message and
// the soft key 2 command. What the frame does not consume goes on to the shell's own procedure, and
// without a running frame everything does. Process-wide state, written on the UI thread only.

#include "platform/base/hresult.h"
#include "platform/windowing/window_types.h"

namespace home {

constexpr char16_t kLumenSoftKeyBarClass[] = u"MS_SOFTKEY_CE_1.0";
constexpr char16_t kLumenSoftKeyBarTitle[] = u"CEOS10";
// The command and button id of soft key 2 on the pictorial style's bar.
constexpr platform::WPARAM SK2_COMMAND_ID_LUMEN = 18200;
// Sent to the desktop window when the frame lets go of it, with the right soft key's code.
constexpr platform::UINT kDesktopSoftKeysBackMessage = 0x8043;
constexpr platform::WPARAM kRightSoftKeyCode = 113;

// Finds the soft-key bar and the desktop window (unless known) and subclasses each once. E_POINTER when
// one is missing; what was taken by then stays taken until RestoreLumenShellWindows.
platform::HRESULT SubclassLumenShellWindows();
// Gives both windows their procedures back, puts the Today label back on soft key 2 and tells the desktop
// window (kDesktopSoftKeysBackMessage); the next takeover finds the windows again.
void RestoreLumenShellWindows();
// The label of soft key 2 through the bar's own procedure; nothing while the bar is not taken over.
platform::HRESULT SetLumenSoftKey2Text(const char16_t* text);

}  // namespace home
