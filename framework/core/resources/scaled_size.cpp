/*
 * Computes the size and offset of a picture in a box by comparing the height it would have at the
 * box's width with the box's own height. That comparison picks the side that is matched exactly;
 * the other follows from the picture's proportions, and zoom and centring come last.
 */
#include "framework/core/resources/scaled_size.h"

#include <algorithm>

namespace framework {
namespace {

platform::LONG Zoomed(platform::LONG side, float zoom) {
  return static_cast<platform::LONG>(static_cast<float>(side) * zoom);
}

}  // namespace

platform::HRESULT ComputeScaledSize(ImageScaleMode mode, platform::SIZE box, platform::SIZE picture, float zoom,
                                    ScaledSize* result) {
  if (!result || picture.cx <= 0 || picture.cy <= 0) {
    return platform::E_INVALIDARG;
  }
  if (mode == ImageScaleMode::kBox) {
    *result = ScaledSize{box, 0, 0};
    return platform::S_OK;
  }
  if (mode != ImageScaleMode::kFit && mode != ImageScaleMode::kCover) {
    return platform::E_INVALIDARG;
  }
  // The height the picture has at the box's width.
  const platform::LONG height_at_width = box.cx * picture.cy / picture.cx;
  platform::SIZE size;
  if (mode == ImageScaleMode::kFit) {
    // A 200 x 50 picture in a 100 x 100 box has height 25 at full width, so it becomes 100 x 25 at
    // offset (0, 37).
    size = height_at_width < box.cy
               ? platform::SIZE{box.cx, std::max<platform::LONG>(height_at_width, 1)}
               : platform::SIZE{std::max<platform::LONG>(box.cy * picture.cx / picture.cy, 1), box.cy};
  } else {
    // The same picture covering that box becomes 400 x 100, at offset (-150, 0).
    size = box.cy < height_at_width ? platform::SIZE{box.cx, height_at_width}
                                    : platform::SIZE{box.cy * picture.cx / picture.cy, box.cy};
  }
  size = platform::SIZE{Zoomed(size.cx, zoom), Zoomed(size.cy, zoom)};
  *result = ScaledSize{size, (box.cx - size.cx) / 2, (box.cy - size.cy) / 2};
  return platform::S_OK;
}

}  // namespace framework
