#pragma once

// The records that describe bitmaps: the header that CreateDIBSection takes, the description that
// GetObject gives, and the section description whose bytes travel between processes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"

namespace platform {

// Compression of a device-independent bitmap.
constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_BITFIELDS = 3;
constexpr DWORD BI_ALPHABITFIELDS = 6;

// Colour usage of CreateDIBSection. Only RGB colours are offered: no bitmap of ours has a palette.
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;
// A usage bit that asks for a section the display can use directly; memory bitmaps here all are.
constexpr UINT kDibUsageDisplaySurface = 0x08000000;

// Stored and exchanged byte for byte (inside the section description below).
struct BITMAPINFOHEADER {
  DWORD biSize = 0;
  LONG biWidth = 0;
  // Negative for rows stored top-down.
  LONG biHeight = 0;
  WORD biPlanes = 0;
  WORD biBitCount = 0;
  DWORD biCompression = BI_RGB;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// The header and, with bit-field compression, the red, green and blue masks that follow it.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  std::array<DWORD, 3> bmiColorMasks{};
};

// What GetObject tells of a bitmap. `bmBits` is the pixel memory of a section, null otherwise.
struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 0;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr;
};

// The section description, 84 bytes exactly, as it is copied into records that cross to another
// process. Its pixel word and section word are 32 bits wide and mean nothing outside the process that
// filled them; GetObject leaves both 0.
struct DIBSECTION {
  struct Header {
    std::uint32_t bmType = 0;
    std::int32_t bmWidth = 0;
    std::int32_t bmHeight = 0;
    std::int32_t bmWidthBytes = 0;
    std::uint16_t bmPlanes = 0;
    std::uint16_t bmBitsPixel = 0;
    std::uint32_t bmBits = 0;
  };
  Header dsBm;
  BITMAPINFOHEADER dsBmih;
  std::array<std::uint32_t, 3> dsBitfields{};
  std::uint32_t dshSection = 0;
  std::uint32_t dsOffset = 0;
};
static_assert(sizeof(DIBSECTION::Header) == 24);
static_assert(offsetof(DIBSECTION, dsBmih) == 24);
static_assert(offsetof(DIBSECTION, dsBitfields) == 64);
static_assert(offsetof(DIBSECTION, dshSection) == 76);
static_assert(sizeof(DIBSECTION) == 84);

// Bytes in a row of a bitmap made by CreateBitmap: padded to a whole 16-bit word.
constexpr LONG BitmapRowBytes(LONG width, WORD bits_per_pixel) {
  return ((width * bits_per_pixel + 15) >> 4) * 2;
}
// Bytes in a row of a device-independent bitmap: padded to a whole 32-bit word.
constexpr LONG DibRowBytes(LONG width, WORD bits_per_pixel) {
  return ((width * bits_per_pixel + 31) >> 5) * 4;
}

}  // namespace platform
