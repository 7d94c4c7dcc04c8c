#pragma once

// Fitting a picture into a box: scaled down with its aspect ratio and placed, or scaled to cover the box.
// Widths come out even. Unsigned 32-bit arithmetic with truncating division; a picture with a side of 0
// keeps its size (nothing divides by zero). Any thread.

#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/lattice/lattice.h"

namespace home {

// Relative to the box the picture is fitted into.
struct FittedRect {
  platform::LONG x = 0;
  platform::LONG y = 0;
  platform::LONG width = 0;
  platform::LONG height = 0;
  friend bool operator==(const FittedRect&, const FittedRect&) = default;
};

struct ImageSize {
  platform::DWORD width = 0;
  platform::DWORD height = 0;
};

enum class FitPlacement { kAboveMargin, kCentred };

// A picture larger than the box is scaled down to fit; then centred horizontally and, as `placement`
// says, centred vertically in the box or in the part above `bottom_margin`. Always S_OK.
platform::HRESULT FitRect(ImageSize size, platform::DWORD box_width, platform::DWORD box_height,
                          platform::DWORD bottom_margin, FitPlacement placement, FittedRect* out);

// FitRect of the content's picture into the box between the two side margins, moved right by the left
// margin. `out` is cleared first; E_INVALIDARG without content; the size query's failure.
platform::HRESULT FitImageRect(platform::ILatticeImageContent* content, platform::DWORD box_width,
                               platform::DWORD box_height, platform::DWORD left_margin, platform::DWORD right_margin,
                               platform::DWORD bottom_margin, FitPlacement placement, FittedRect* out);

// The content's picture scaled, up or down, to cover the box between the margins, anchored at its top
// left; it overflows in one direction. The size query's failure leaves `out` untouched.
platform::HRESULT CoverImageRect(platform::ILatticeImageContent* content, platform::DWORD box_width,
                                 platform::DWORD box_height, platform::DWORD left_margin, platform::DWORD right_margin,
                                 FittedRect* out);

}  // namespace home
