#pragma once

// The graphics service's control face, for the simulator and the tests: the screen's size and density,
// its pixels and what was drawn since the last look.

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace platform {

constexpr LONG kMaxScreenDimension = 4096;

// Replaces the screen with a black one of the new size. False for a size out of range.
bool SetScreenSize(LONG width, LONG height);
// Logical pixels per inch, used to turn point sizes into pixels. False outside 48 to 480.
bool SetScreenDpi(int dpi);

struct ScreenSnapshot {
  LONG width = 0;
  LONG height = 0;
  // Rows top-down, 0xAARRGGBB, alpha always 0xFF.
  std::vector<std::uint32_t> pixels;
};
ScreenSnapshot ReadScreen();

// The rectangles of the screen drawn since the last call, merged; empties the record.
std::vector<RECT> TakeScreenDamage();

}  // namespace platform
