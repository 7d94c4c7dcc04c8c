#pragma once

// Finding and walking windows: parents, siblings in Z order (front first), top-level windows by class
// and title, class names, and the desktop window. Any thread.

#include <span>
#include <string_view>

#include "platform/windowing/window_types.h"

namespace platform {

// The window that `window` was created under (for one without WS_CHILD, its owner); null for a
// top-level window, and for a dead one (ERROR_INVALID_WINDOW_HANDLE).
HWND GetParent(HWND window);

constexpr UINT GW_HWNDFIRST = 0;  // the frontmost of the window's siblings
constexpr UINT GW_HWNDNEXT = 2;   // the sibling behind the window
constexpr UINT GW_OWNER = 4;      // the parent of a window without WS_CHILD
constexpr UINT GW_CHILD = 5;      // the frontmost child
// Null when there is no such window; also for a dead window or another command (last error set).
// Windows of other processes in the namespace take part, behind this process's siblings.
HWND GetWindow(HWND window, UINT command);

// The frontmost top-level window whose class name and title match, without regard to case; an empty
// argument matches any. Null (ERROR_FILE_NOT_FOUND) when none does.
HWND FindWindow(std::u16string_view class_name, std::u16string_view window_name);

// Copies the class name, cut to fit and terminated, and returns its length; 0 for a dead window or an
// empty buffer (last error set).
int GetClassName(HWND window, std::span<char16_t> buffer);

// The shell's desktop window, which top-level shell windows and the home screen's host window are
// created under; null until the shell has one.
HWND GetDesktopWindow();

}  // namespace platform
