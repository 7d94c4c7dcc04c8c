/*
 * Collects damaged rectangles in a fixed array and merges them on the way in, so that after each
 * Add no two stored ones touch. Their order means nothing, which lets RemoveAt fill a gap with the
 * last one.
 */
#include "platform/lattice/damage_list.h"

#include <algorithm>

#include "platform/graphics/pixman_images.h"

namespace platform::lattice {
namespace {

bool Touches(const RECT& a, const RECT& b) {
  // Shared edges count: a rectangle ending at x = 10 touches one starting there.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

void DamageList::RemoveAt(std::size_t index) {
  rects_[index] = rects_[count_ - 1];
  --count_;
}

void DamageList::Add(const RECT& rect) {
  if (IsEmpty(rect)) {
    return;
  }
  RECT merged = rect;
  for (std::size_t i = 0; i < count_;) {
    if (Touches(rects_[i], merged)) {
      merged = Union(rects_[i], merged);
      RemoveAt(i);
      i = 0;  // the larger rectangle may now touch one already passed
    } else {
      ++i;
    }
  }
  // When eight are stored and a ninth touches none of them, all nine become one bounding
  // rectangle.
  if (count_ == kMaxDamageRects) {
    for (std::size_t i = 0; i < count_; ++i) {
      merged = Union(merged, rects_[i]);
    }
    count_ = 0;
  }
  rects_[count_++] = merged;
}

void DamageList::ClipTo(const RECT& bounds) {
  for (std::size_t i = 0; i < count_;) {
    rects_[i] = Intersect(rects_[i], bounds);
    if (IsEmpty(rects_[i])) {
      // The index stays, because the rectangle moved into this slot has not been clipped yet.
      RemoveAt(i);
    } else {
      ++i;
    }
  }
}

}  // namespace platform::lattice
