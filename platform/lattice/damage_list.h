#pragma once

// The damaged parts of a window as a few rectangles: overlapping or touching ones merge, and past
// kMaxDamageRects everything merges into one, so that collecting damage allocates nothing.

#include <array>
#include <cstddef>
#include <span>

#include "platform/base/geometry.h"

namespace platform::lattice {

constexpr std::size_t kMaxDamageRects = 8;

class DamageList {
 public:
  void Add(const RECT& rect);
  void ClipTo(const RECT& bounds);
  void Clear() { count_ = 0; }
  bool Empty() const { return count_ == 0; }
  std::span<const RECT> Rects() const { return {rects_.data(), count_}; }

 private:
  void RemoveAt(std::size_t index);

  std::array<RECT, kMaxDamageRects> rects_{};
  std::size_t count_ = 0;
};

}  // namespace platform::lattice
