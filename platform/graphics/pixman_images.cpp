/*
 * Helpers over pixman for rectangle arithmetic, for images that look into part of another or hold
 * one colour, and for stretching. Rectangles exclude their right and bottom edges.
 */
#include "platform/graphics/pixman_images.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace platform {
namespace {

// Widens 8 bits to pixman's 16 over the full range: 255 x 257 = 65535.
constexpr std::uint16_t kChannelScale = 257;

}  // namespace

RECT ImageBounds(pixman_image_t* image) {
  return RECT{0, 0, pixman_image_get_width(image), pixman_image_get_height(image)};
}

RECT Intersect(const RECT& a, const RECT& b) {
  RECT result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
  // Rectangles that only touch, such as 0 to 10 and 10 to 20, count as not overlapping.
  if (IsEmpty(result)) {
    return RECT{};
  }
  return result;
}

bool IsEmpty(const RECT& rect) {
  return rect.left >= rect.right || rect.top >= rect.bottom;
}

// The new image borrows the pixels, so they must outlive it, and `area` must lie inside the
// source. `format` needs the source's pixel size, which sets the offset: with a stride of 400 and
// 32 bits, left 5 and top 2 start at 2 x 400 + 5 x 4 = 820 bytes.
PixmanImage CreateSubImage(pixman_image_t* image, const RECT& area, pixman_format_code_t format) {
  const int stride = pixman_image_get_stride(image);
  const int bytes_per_pixel = PIXMAN_FORMAT_BPP(pixman_image_get_format(image)) / CHAR_BIT;
  auto* first = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image)) +
                static_cast<std::ptrdiff_t>(area.top) * stride +
                static_cast<std::ptrdiff_t>(area.left) * bytes_per_pixel;
  return PixmanImage(pixman_image_create_bits(format, RectWidth(area), RectHeight(area),
                                              reinterpret_cast<std::uint32_t*>(first), stride));
}

PixmanImage CreateSolidImage(BYTE red, BYTE green, BYTE blue, BYTE alpha) {
  const pixman_color_t color{
      static_cast<std::uint16_t>(red * kChannelScale), static_cast<std::uint16_t>(green * kChannelScale),
      static_cast<std::uint16_t>(blue * kChannelScale), static_cast<std::uint16_t>(alpha * kChannelScale)};
  return PixmanImage(pixman_image_create_solid_fill(&color));
}

void ScaleInto(pixman_image_t* image, int from_width, int from_height, int to_width, int to_height) {
  pixman_transform_t transform;
  // pixman maps destination points back to the source, hence from / to: stretching 100 to 200 uses
  // 0.5. The target sizes must not be zero.
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(static_cast<double>(from_width) / to_width),
                              pixman_double_to_fixed(static_cast<double>(from_height) / to_height));
  pixman_image_set_transform(image, &transform);
  pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Edge pixels repeat outward, so bilinear sampling at the border does not mix in transparent
  // ones.
  pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
}

}  // namespace platform
