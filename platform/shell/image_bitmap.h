#pragma once

// Decoded pictures into the bitmaps that element-library image objects take: top-down device-independent
// sections whose 32-bit pixels are premultiplied (24-bit ones are opaque and copied as they are). The
// shell support library offers the same conversion to other programs by ordinal. Any thread; no shared
// state. A platform call that fails through the last error gives HRESULT_FROM_WIN32 of it, or E_FAIL
// when it left none.

#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/imaging/imaging.h"

namespace platform {

// `image` (made by any imaging factory) at `size`, or at its own size for 0 x 0, as a new section that
// the caller owns; `usage` is DIB_RGB_COLORS, optionally with kDibUsageDisplaySurface. The picture is
// decoded at its own size (from its thumbnail when it cannot be decoded whole) and then stretched with
// straight alpha. E_INVALIDARG for a missing argument or a size with one side 0, E_FAIL for a picture
// without pixels, else the first failing step's result.
HRESULT CreateBitmapFromDecodedImage(IImagingFactory* factory, IImage* image, SIZE size, UINT usage, HBITMAP* bitmap);

// A zero top-down section of 16 (5-6-5), 24 or 32 bits per pixel, its pixels in `*pixels` when that is
// not null. E_INVALIDARG for another depth (this platform keeps no palettes), E_OUTOFMEMORY when no
// section is made.
HRESULT CreateTopDownSection(HDC context, LONG width, LONG height, WORD bits_per_pixel, UINT usage, HBITMAP* bitmap,
                             void** pixels = nullptr);

// The shell's image-file loader: the picture file at the device path decoded at its own size into a
// device bitmap of straight alpha, as image controls take one, owned by the caller. Null when it cannot be
// read or decoded, with the last error set: ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND for a missing
// file, else ERROR_BAD_FORMAT.
HBITMAP SHLoadImageFile(std::u16string_view path);

// The shell support library's routine by ordinal: `image` at width x height (0 x 0: its own size) as
// CreateBitmapFromDecodedImage makes it for DIB_RGB_COLORS, owned by the caller; null with the last error
// set when it fails.
using ImageToBitmapRoutine = HBITMAP (*)(IImage* image, DWORD width, DWORD height);
constexpr WORD kImageToBitmapOrdinal = 1;

}  // namespace platform
