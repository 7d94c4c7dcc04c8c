#pragma once

// Box blurs over rows of pixels, in place: one pass for a box blur, three for a near-Gaussian one.

#include <cstdint>
#include <span>

#include "platform/base/types.h"

namespace platform::lattice {

constexpr int kBoxBlurPasses = 1;
constexpr int kGaussianBlurPasses = 3;

// Blurs `channels` interleaved 8-bit channels of `width` x `height` pixels, `stride` bytes a row.
void BoxBlur(BYTE* pixels, int width, int height, int stride, int channels, int radius, int passes);

}  // namespace platform::lattice
