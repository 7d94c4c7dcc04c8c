#pragma once

// Copying and blending between device contexts. Rectangles are clipped to both contexts; a context
// holding the stock bitmap draws nothing and succeeds. False (last error set) for dead contexts or
// arguments the call does not take.

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

// The one raster operation: a plain copy of the source.
constexpr DWORD SRCCOPY = 0x00CC0020;

bool BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD raster_operation);

constexpr BYTE AC_SRC_OVER = 0x00;
// The source's pixels carry alpha, already multiplied into their colours.
constexpr BYTE AC_SRC_ALPHA = 0x01;

struct BLENDFUNCTION {
  BYTE BlendOp = AC_SRC_OVER;
  BYTE BlendFlags = 0;
  // Applied to every source pixel on top of its own alpha; 255 leaves them as they are.
  BYTE SourceConstantAlpha = 0xFF;
  BYTE AlphaFormat = 0;
};

// Blends the source rectangle over the destination rectangle, stretching (bilinear) when their sizes
// differ: destination = source × k + destination × (1 − alpha × k), k = constant alpha / 255. Without
// AC_SRC_ALPHA the source counts as opaque. The source rectangle must lie inside the source.
bool AlphaBlend(HDC destination, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, BLENDFUNCTION blend);

}  // namespace platform
