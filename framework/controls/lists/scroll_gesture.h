#pragma once

// What a list reads from a scroll gesture's arguments word: the upper 32 bits carry the speed in pixels
// a second (bits 0-15), the direction of the finger (bits 16-19) and its angle (bits 20-31).

#include <cstdint>

#include "platform/base/types.h"

namespace framework {

// Which way the finger moved. A list scrolls towards later rows for kUp; a flick to the left asks for
// what lies to the right.
enum class FlickDirection : std::int32_t {
  kNone = 0,
  kUp = 1,
  kRight = 2,
  kDown = 3,
  kLeft = 4,
};

struct ScrollMotion {
  std::int32_t speed = 0;
  FlickDirection direction = FlickDirection::kNone;
};

ScrollMotion ReadScrollMotion(std::uint64_t arguments);

constexpr bool IsVertical(FlickDirection direction) {
  return direction == FlickDirection::kUp || direction == FlickDirection::kDown;
}

}  // namespace framework
