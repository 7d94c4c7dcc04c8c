#pragma once

// Bitmaps: made from rows of pixels, as device-independent sections whose pixels the caller writes, or
// to match a device context. Any thread. Supported depths: 15 and 16 (five- and six-bit green), 24 and
// 32 bits per pixel; every row is top-down. A failing call returns a null handle and sets the last error.

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/graphics/bitmap_info.h"

namespace platform {

// A bitmap of `width` x `height` from `bits`: rows top-down, each padded to a whole 16-bit word
// (BitmapRowBytes). Null `bits` leaves the pixels zero. `planes` must be 1. At 16 bits per pixel the
// green has six bits, at 15 five; at 32 the fourth byte is alpha and is kept.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);

// A device-independent section whose pixels stay writable through `*bits` for the section's life. The
// header's height must be negative (rows top-down). BI_RGB at 16 bits is five-bit green; BI_BITFIELDS at
// 16 takes the 5-6-5 or 5-5-5 masks. `usage` is DIB_RGB_COLORS, optionally with
// kDibUsageDisplaySurface; `section` must be null and `offset` 0. `*bits` is null on failure.
HBITMAP CreateDIBSection(HDC context, const BITMAPINFO& info, UINT usage, void** bits, HANDLE section, DWORD offset);

// A bitmap of the screen's format (32 bits), zero, of the given size. `context` must be live.
HBITMAP CreateCompatibleBitmap(HDC context, int width, int height);

// Describes the bitmap; returns the bytes written, 0 for a dead handle. A device bitmap reports rows
// padded to 16-bit words and no pixel pointer; a section reports 32-bit rows and its pixels.
int GetObject(HBITMAP bitmap, BITMAP* description);
// For a section, the 84-byte description (returns sizeof(DIBSECTION)); for a device bitmap only dsBm is
// filled and the size of that part is returned.
int GetObject(HBITMAP bitmap, DIBSECTION* description);

// Frees the bitmap. A context that still has it selected keeps drawing into it until it lets go. False
// for a dead handle; the stock bitmap stays.
bool DeleteObject(HBITMAP bitmap);

}  // namespace platform
