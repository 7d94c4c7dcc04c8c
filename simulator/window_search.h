#pragma once

// Finding the shell's and the home screen's windows: the one a finger lands on, and a window by class
// anywhere under the top-level windows. Any thread.

#include <cstddef>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/windowing/messages.h"

namespace simulator {

// The frontmost, deepest visible window whose rectangle holds `screen`; null when none does.
platform::HWND WindowAtPoint(platform::POINT screen);

// The first window of that class, front to back and parents before their children; null when none.
platform::HWND FindWindowOfClass(std::u16string_view class_name);

// Every window under the top-level windows, these included.
std::size_t CountWindows();

// Asks every visible window that overlaps `screen_area` to paint itself again: what lay over them has gone.
void InvalidateWindowsUnder(const platform::RECT& screen_area);

}  // namespace simulator
