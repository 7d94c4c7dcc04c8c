#pragma once

// What a window carries for its owner: a pointer-sized user-data word and its window procedure, which
// may be replaced (subclassing) and called through the replaced one. Any thread.

#include "platform/windowing/window_types.h"

namespace platform {

constexpr int GWL_USERDATA = -21;

// Only GWL_USERDATA. Both fail (0) with ERROR_INVALID_WINDOW_HANDLE for a dead window and
// ERROR_INVALID_PARAMETER for another index; on success they clear the last error, since 0 is also a
// value. SetWindowLongPtr returns the previous value.
LONG_PTR GetWindowLongPtr(HWND window, int index);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);

// Replaces the window's procedure and returns the previous one, which the new procedure passes messages
// on to with CallWindowProc. Null for a dead window or a null procedure (ERROR_INVALID_PARAMETER).
WNDPROC SetWindowProc(HWND window, WNDPROC procedure);
WNDPROC GetWindowProc(HWND window);

// Calls `procedure` directly; 0 for a null procedure.
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace platform
