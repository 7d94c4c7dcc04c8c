#pragma once

// How a picture of w x h is laid into a box of W x H: fitted whole, covering the box, or stretched to it.
// Integer arithmetic; divisions truncate toward zero. The image control lays its picture out by the same
// rule.

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/hresult.h"

namespace framework {

enum class ImageScaleMode : std::uint32_t {
  // The whole picture inside the box, at least one pixel on each side, centred.
  kFit = 0,
  // The box filled, the picture centred; the offset is negative where it overflows.
  kCover = 1,
  // Exactly the box, at offset (0, 0), without zoom.
  kBox = 2,
};

struct ScaledSize {
  platform::SIZE size;
  // Where the picture's top left corner lies in the box.
  platform::LONG offset_x = 0;
  platform::LONG offset_y = 0;
};

// Fit and Cover multiply the size by `zoom` (truncated) before centring. E_INVALIDARG for a picture side
// of 0 or below, a null `result` or an unknown mode.
platform::HRESULT ComputeScaledSize(ImageScaleMode mode, platform::SIZE box, platform::SIZE picture, float zoom,
                                    ScaledSize* result);

}  // namespace framework
