#pragma once

// Where windows lie and whether they show: position, size, Z order, visibility, point mapping and the
// foreground window. A window's client area is the whole window. Any thread; a call that changes a
// window sends it WM_WINDOWPOSCHANGED, so from another thread it waits for the window's thread.

#include <span>

#include "platform/windowing/messages.h"
#include "platform/windowing/window_types.h"

namespace platform {

// Moves, sizes, brings to the front (`insert_after` HWND_TOP; no other position is offered), shows or
// hides the window as the flags say, then sends WM_WINDOWPOSCHANGED with the resulting WINDOWPOS. A
// new size or showing makes the whole window invalid. Fails for a dead window or unknown flags.
bool SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
// Shows or hides the window (SetWindowPos with SWP_SHOWWINDOW or SWP_HIDEWINDOW); returns whether it was
// visible before. Another command fails (false, ERROR_INVALID_PARAMETER).
bool ShowWindow(HWND window, int command);

// The window and every WS_CHILD ancestor have WS_VISIBLE.
bool IsWindowVisible(HWND window);

// In screen coordinates.
bool GetWindowRect(HWND window, RECT* rect);
// In the window's own coordinates: always at (0, 0).
bool GetClientRect(HWND window, RECT* rect);

bool ClientToScreen(HWND window, POINT* point);
bool ScreenToClient(HWND window, POINT* point);
// Maps points from one window's client coordinates to another's (null: the screen). Returns the shift,
// horizontal in the low and vertical in the high 16 bits, so 0 is also a success: on failure it returns
// 0 with the last error set, so a caller clears the last error first.
int MapWindowPoints(HWND from, HWND to, std::span<POINT> points);

// Makes the window the foreground window and brings it in front of its siblings. The shell itself
// sends what activation messages it wants.
bool SetForegroundWindow(HWND window);
// Null when the foreground window died.
HWND GetForegroundWindow();

}  // namespace platform
