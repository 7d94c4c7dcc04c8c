#pragma once

// Rows of pixels on their way into bitmaps: the stride that CreateBitmap takes, and premultiplied alpha.
// Any thread; no shared state.

#include <cstdint>
#include <span>

#include "platform/base/hresult.h"

namespace platform {

// The row stride that bitmaps made from rows need: whole 16-bit words.
constexpr std::uint32_t NeededRowStride(std::uint32_t bits_per_pixel, std::uint32_t width) {
  return ((bits_per_pixel * width + 15) >> 3) & ~std::uint32_t{1};
}

// Moves rows 1 to count - 1 of `rows` from `stride` to the smaller `new_stride`, in place; each row
// keeps (bits_per_row + 7) / 8 bytes. Equal strides do nothing. E_FAIL for a larger stride or one that
// would cut rows; E_INVALIDARG for a buffer too small for the rows.
HRESULT CompactBitmapRows(std::span<std::uint8_t> rows, std::uint32_t bits_per_row, std::uint32_t count,
                          std::uint32_t stride, std::uint32_t new_stride);

// Premultiplies 32-bit pixels (blue, green, red, alpha) in place: c becomes c x (A + 1) >> 8; opaque
// pixels stay as they are.
void PremultiplyPixels(std::span<std::uint32_t> pixels);

}  // namespace platform
