#include "platform/shell/bitmap_rows.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::uint32_t kAlphaShift = 24;
constexpr std::uint32_t kChannelMask = 0xFF;
constexpr std::uint32_t kChannelBits = 8;
constexpr std::uint32_t kRedBlueMask = 0x00FF00FF;
constexpr std::uint32_t kGreenMask = 0x0000FF00;

}  // namespace

HRESULT CompactBitmapRows(std::span<std::uint8_t> rows, std::uint32_t bits_per_row, std::uint32_t count,
                          std::uint32_t stride, std::uint32_t new_stride) {
  if (stride == new_stride) {
    return S_OK;
  }
  const std::uint32_t row_bytes = (bits_per_row + 7) / 8;
  if (new_stride > stride || new_stride < row_bytes) {
    return E_FAIL;
  }
  if (rows.data() == nullptr || (count > 0 && rows.size() < std::size_t{stride} * (count - 1) + row_bytes)) {
    return E_INVALIDARG;
  }
  // Row 0 stays; each later row lands no further than where it starts, so the rows move in order.
  for (std::uint32_t row = 1; row < count; ++row) {
    std::memmove(rows.data() + std::size_t{row} * new_stride, rows.data() + std::size_t{row} * stride, row_bytes);
  }
  return S_OK;
}

void PremultiplyPixels(std::span<std::uint32_t> pixels) {
  // Each channel becomes channel * (alpha + 1) / 256, which leaves opaque pixels as they are. Red and blue
  // are scaled together: their products cannot reach each other's bits. No branch, so the loop vectorises.
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> kAlphaShift;
    const std::uint32_t scale = alpha + 1;
    const std::uint32_t red_blue = (((pixel & kRedBlueMask) * scale) >> kChannelBits) & kRedBlueMask;
    const std::uint32_t green = (((pixel >> kChannelBits) & kChannelMask) * scale) & kGreenMask;
    pixel = (alpha << kAlphaShift) | red_blue | green;
  }
}

}  // namespace platform
