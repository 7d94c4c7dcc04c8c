#pragma once

// Creating and destroying windows. A window belongs to the thread that created it; its procedure runs on
// that thread. Calls on a dead window fail harmlessly with ERROR_INVALID_WINDOW_HANDLE.

#include <string_view>

#include "platform/windowing/window_types.h"

namespace platform {

// Creates a window of a registered class in front of its siblings and sends it WM_CREATE, whose lParam
// points to a CREATESTRUCT holding `parameter`. A procedure that answers -1 refuses the window: it is
// destroyed and null returned. Null also (last error set) for an unknown class, a dead parent, or
// WS_CHILD without a parent. A window created with WS_VISIBLE starts with its whole area invalid.
HWND CreateWindowEx(DWORD ex_style, std::u16string_view class_name, std::u16string_view window_name, DWORD style, int x,
                    int y, int width, int height, HWND parent, HINSTANCE instance, void* parameter);

// On the window's own thread (else false, ERROR_ACCESS_DENIED): sends WM_DESTROY to the window and then
// to each of its children, theirs before their children's, and only then do their handles die, with
// their queued messages and timers. Destroying a window that is already being destroyed, for instance
// from its own WM_DESTROY, succeeds and does nothing more.
bool DestroyWindow(HWND window);

// True for a window that is alive (also during its WM_DESTROY).
bool IsWindow(HWND window);

// The platform's handling of a message a procedure does not handle itself: WM_PAINT validates the
// window, WM_GESTURE closes the gesture's record, WM_WINDOWPOSCHANGED sends WM_SIZE when the size may
// have changed, WM_SETREDRAW turns painting off (wParam 0) or back on. Everything else answers 0.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace platform
