#pragma once

// System metrics of the display.

namespace platform {

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

// The screen's width or height in pixels; 0 for another index.
int GetSystemMetrics(int index);

}  // namespace platform
