/*
 * Translates public property codes into positions in an element's value array: IndexOf turns a
 * code into an index, and Slot turns the index into a subscript. A code outside the six yields
 * nullopt, so a caller can reject it before touching the array.
 */
#pragma once

// The six animatable properties of an element, as indexes into its value table.

#include <array>
#include <cstddef>
#include <optional>

#include "platform/lattice/lattice.h"

namespace platform::lattice {

// Slot casts these values straight to subscripts, so they must run from zero without gaps, and
// kPropertyCount must be one more than the last.
enum class PropertyIndex : std::size_t { kX, kY, kWidth, kHeight, kVisibility, kOpacity };
constexpr std::size_t kPropertyCount = 6;

using PropertyValues = std::array<LatticeValue, kPropertyCount>;

constexpr std::optional<PropertyIndex> IndexOf(LatticePropertyCode code) {
  switch (code) {
    case kLatticeX:
      return PropertyIndex::kX;
    case kLatticeY:
      return PropertyIndex::kY;
    case kLatticeWidth:
      return PropertyIndex::kWidth;
    case kLatticeHeight:
      return PropertyIndex::kHeight;
    case kLatticeVisibility:
      return PropertyIndex::kVisibility;
    case kLatticeOpacity:
      return PropertyIndex::kOpacity;
    default:
      return std::nullopt;
  }
}

constexpr std::size_t Slot(PropertyIndex index) {
  return static_cast<std::size_t>(index);
}

}  // namespace platform::lattice
