#pragma once

// Compares a rendered picture with a reference PNG in the test data folder. A missing reference fails;
// a mismatch fails and leaves the actual picture beside the reference as <name>.actual.png.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace platform {

struct Picture {
  LONG width = 0;
  LONG height = 0;
  // Rows top-down, 0xAARRGGBB.
  std::vector<std::uint32_t> pixels;
};

// Where pixel (x, y) lies in rows of `width` pixels, reckoned in std::size_t so that it cannot overflow.
constexpr std::size_t PixelIndex(LONG x, LONG y, LONG width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Empty when the picture matches, else what went wrong.
std::string CompareWithReference(const Picture& actual, const std::string& name);

}  // namespace platform
