#pragma once

// Picture files into bitmaps: decoded by the imaging factory, scaled to the requested box, and copied
// into a device-independent bitmap whose 32-bit pixels are premultiplied. Any thread; no shared state.
// Platform calls that fail through the last error give it as a failure (LastErrorResult).

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/resources/scaled_size.h"
#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/imaging/imaging.h"

namespace framework {

// A bit of a load's surface flags (the canvas window's surface format): every device-independent bitmap
// of the load is made as a display surface.
constexpr platform::DWORD kSurfaceDisplayBitmapsFlag = 0x20;

// Decodes the picture at `path` for `box`; the caller owns `*bitmap`.
platform::HRESULT DecodeImageFile(platform::IImagingFactory* factory, std::u16string_view path, platform::SIZE box,
                                  ImageScaleMode mode, platform::DWORD surface_flags, platform::HBITMAP* bitmap);

// The decoded `image` at the target size: the box itself with kBox, else the picture fitted or covering
// it. A picture that cannot be decoded whole is made from its thumbnail. E_FAIL for a picture without
// pixels.
platform::HRESULT DecodeImageToBitmap(platform::IImagingFactory* factory, platform::IImage* image, platform::SIZE box,
                                      ImageScaleMode mode, platform::DWORD surface_flags, platform::HBITMAP* bitmap);

// Moves rows 1 to count - 1 of `rows` from `stride` to the smaller `new_stride`, in place; each row
// keeps (bits_per_row + 7) / 8 bytes. Equal strides do nothing. E_FAIL for a larger stride or one that
// would cut rows; E_INVALIDARG for a buffer too small for the rows.
platform::HRESULT CompactBitmapRows(std::span<std::uint8_t> rows, std::uint32_t bits_per_row, std::uint32_t count,
                                    std::uint32_t stride, std::uint32_t new_stride);

// The row stride that bitmaps made from rows need: whole 16-bit words.
constexpr std::uint32_t NeededRowStride(std::uint32_t bits_per_pixel, std::uint32_t width) {
  return ((bits_per_pixel * width + 15) >> 3) & ~std::uint32_t{1};
}

// A top-down device-independent copy of `source`, 32-bit pixels premultiplied (opaque ones untouched).
platform::HRESULT ConvertToPremultipliedDib(platform::HBITMAP source, platform::DWORD surface_flags,
                                            platform::HBITMAP* bitmap);

// Premultiplies 32-bit pixels (blue, green, red, alpha) in place: c becomes c x (A + 1) >> 8.
void PremultiplyPixels(std::span<std::uint32_t> pixels);

// A top-down device-independent section of 16 (5-6-5), 24 or 32 bits per pixel. E_INVALIDARG for
// another depth (this platform keeps no palettes), E_OUTOFMEMORY when no section is made.
platform::HRESULT CreateDibSection(platform::HDC context, platform::LONG width, platform::LONG height,
                                   platform::WORD bits_per_pixel, platform::DWORD surface_flags,
                                   platform::HBITMAP* bitmap);

}  // namespace framework
