#pragma once

// What of a window's client area the windows it owns leave bare, for a window that paints only there (the
// desktop window under the home screen's host window).

#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"

namespace simulator {

// The client area of `window` less the screen rectangles of its visible child and owned windows, as
// rectangles in client coordinates; empty for a dead window. UI thread.
std::vector<platform::RECT> UncoveredArea(platform::HWND window);

}  // namespace simulator
