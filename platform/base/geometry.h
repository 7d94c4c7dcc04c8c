#pragma once

// Rectangles and sizes in pixels. A rectangle holds its left and top edges and excludes its right and
// bottom edges.

#include "platform/base/types.h"

namespace platform {

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;

  friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

struct SIZE {
  LONG cx = 0;
  LONG cy = 0;

  friend constexpr bool operator==(const SIZE&, const SIZE&) = default;
};

constexpr LONG RectWidth(const RECT& rect) {
  return rect.right - rect.left;
}
constexpr LONG RectHeight(const RECT& rect) {
  return rect.bottom - rect.top;
}

}  // namespace platform
