#pragma once

// Backgrounds that a program hands the shell for the bars it draws around the program's window: the
// shell paints the picture behind its top bar while that window is in front. UI thread of the window.

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/windowing/window_types.h"

namespace platform {

// The flag that hands a picture for the top bar; 0 takes it back.
constexpr DWORD SHWB_TASKBAR_IMAGE = 160;

// Hands `bitmap` (kept by the caller, who may delete it once this returns) to the shell as the top bar's
// background for `window`, with SHWB_TASKBAR_IMAGE; flags 0 and no bitmap take it back. False (last
// error ERROR_INVALID_WINDOW_HANDLE) for a window that is not alive, ERROR_INVALID_PARAMETER for other
// flags, for a picture with flags 0 or a missing one with SHWB_TASKBAR_IMAGE, ERROR_INVALID_HANDLE for a
// bitmap that is not alive.
bool SHSetWindowBackground(HWND window, DWORD flags, HBITMAP bitmap);

}  // namespace platform
