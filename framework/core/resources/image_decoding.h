#pragma once

// Picture files into bitmaps: decoded by the imaging factory, scaled to the requested box, and copied
// into a device-independent bitmap whose 32-bit pixels are premultiplied. Any thread; no shared state.
// Platform calls that fail through the last error give it as a failure (LastErrorResult).

#include <string_view>

#include "framework/core/resources/scaled_size.h"
#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/imaging/imaging.h"
#include "platform/shell/bitmap_rows.h"

namespace framework {

// A bit of a load's surface flags (the canvas window's surface format): every device-independent bitmap
// of the load is made as a display surface.
constexpr platform::DWORD kSurfaceDisplayBitmapsFlag = 0x20;

// Decodes the picture at `path` for `box`; the caller owns `*bitmap`.
platform::HRESULT DecodeImageFile(platform::IImagingFactory* factory, std::u16string_view path, platform::SIZE box,
                                  ImageScaleMode mode, platform::DWORD surface_flags, platform::HBITMAP* bitmap);

// The decoded `image` at the target size: the box itself with kBox, else the picture fitted or covering
// it (the shell's CreateBitmapFromDecodedImage). A picture that cannot be decoded whole is made from its
// thumbnail. E_FAIL for a picture without pixels.
platform::HRESULT DecodeImageToBitmap(platform::IImagingFactory* factory, platform::IImage* image, platform::SIZE box,
                                      ImageScaleMode mode, platform::DWORD surface_flags, platform::HBITMAP* bitmap);

// The row helpers live with the shell's conversion, which both this library and the shell use.
using platform::CompactBitmapRows;
using platform::NeededRowStride;
using platform::PremultiplyPixels;

// A top-down device-independent section of 16 (5-6-5), 24 or 32 bits per pixel. E_INVALIDARG for
// another depth (this platform keeps no palettes), E_OUTOFMEMORY when no section is made.
platform::HRESULT CreateDibSection(platform::HDC context, platform::LONG width, platform::LONG height,
                                   platform::WORD bits_per_pixel, platform::DWORD surface_flags,
                                   platform::HBITMAP* bitmap);

}  // namespace framework
