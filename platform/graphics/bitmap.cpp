/*
 * Turns requests for bitmaps into BitmapObjects and describes them again to callers. The create
 * functions check their arguments, map the depth or the colour masks to a PixelKind, let
 * BitmapObject::Create allocate the pixels and put the object into the handle table. GetObject and
 * DeleteObject find it there again by its handle. Device bitmaps and sections share one storage
 * layout and differ in what is reported about them.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/base/last_error.h"
#include "platform/graphics/bitmap_object.h"
#include "platform/graphics/device_context_object.h"

namespace platform {
namespace {

constexpr DWORD kMask565Red = 0xF800;
constexpr DWORD kMask565Green = 0x07E0;
constexpr DWORD kMask555Red = 0x7C00;
constexpr DWORD kMask555Green = 0x03E0;
constexpr DWORD kMaskBlue = 0x001F;
constexpr LONG kBitmapType = 0;

// Depths 15 and 16 both take 16 bits of storage; the number only chooses between five and six bits
// of green.
std::optional<PixelKind> DevicePixelKind(UINT bits_per_pixel) {
  switch (bits_per_pixel) {
    case 15:
      return PixelKind::kRgb555;
    case 16:
      return PixelKind::kRgb565;
    case 24:
      return PixelKind::kBgr24;
    case 32:
      return PixelKind::kBgra32;
    default:
      return std::nullopt;
  }
}

std::optional<PixelKind> SectionPixelKind(const BITMAPINFO& info) {
  const auto& header = info.bmiHeader;
  // Without masks 16 bits means 5-5-5 here, whereas DevicePixelKind takes 16 as 5-6-5. The colour
  // masks are not looked at on this path.
  if (header.biCompression == BI_RGB) {
    switch (header.biBitCount) {
      case 16:
        return PixelKind::kRgb555;
      case 24:
        return PixelKind::kBgr24;
      case 32:
        return PixelKind::kBgra32;
      default:
        return std::nullopt;
    }
  }
  const bool bit_fields = header.biCompression == BI_BITFIELDS || header.biCompression == BI_ALPHABITFIELDS;
  // Blue has the same mask in both 16-bit layouts, so it is checked once and red and green then
  // decide between them.
  if (!bit_fields || header.biBitCount != 16 || info.bmiColorMasks[2] != kMaskBlue) {
    return std::nullopt;
  }
  if (info.bmiColorMasks[0] == kMask565Red && info.bmiColorMasks[1] == kMask565Green) {
    return PixelKind::kRgb565;
  }
  if (info.bmiColorMasks[0] == kMask555Red && info.bmiColorMasks[1] == kMask555Green) {
    return PixelKind::kRgb555;
  }
  return std::nullopt;
}

void CopyRowsIn(BitmapObject& bitmap, const BYTE* source, LONG source_stride) {
  // Source rows are padded to 16 bits and stored rows to 32, so the shorter length is copied and
  // each side advances by its own stride. A 24-bit row 3 pixels wide has 10 source bytes and 12
  // stored ones: 10 are copied and the last 2 stay zero.
  const auto row_bytes =
      static_cast<std::size_t>(std::min(source_stride, DibRowBytes(bitmap.Width(), bitmap.StorageBitsPerPixel())));
  for (LONG row = 0; row < bitmap.Height(); ++row) {
    std::memcpy(bitmap.Bits() + static_cast<std::ptrdiff_t>(row) * bitmap.Stride(),
                source + static_cast<std::ptrdiff_t>(row) * source_stride, row_bytes);
  }
}

void Describe(const BitmapObject& bitmap, BITMAP& description) {
  description.bmType = kBitmapType;
  description.bmWidth = bitmap.Width();
  description.bmHeight = bitmap.Height();
  description.bmPlanes = 1;
  description.bmBitsPixel = bitmap.ReportedBitsPerPixel();
  if (bitmap.Kind() == BitmapKind::kSection) {
    description.bmWidthBytes = bitmap.Stride();
    description.bmBits = const_cast<BYTE*>(bitmap.Bits());
  } else {
    // The row size is given as CreateBitmap's callers pad it, not as it is stored: 10 bytes for 3
    // pixels at 24 bits, although the stride is 12.
    description.bmWidthBytes = BitmapRowBytes(bitmap.Width(), bitmap.StorageBitsPerPixel());
    description.bmBits = nullptr;
  }
}

std::array<std::uint32_t, 3> MasksOf(PixelKind pixels) {
  switch (pixels) {
    case PixelKind::kRgb565:
      return {kMask565Red, kMask565Green, kMaskBlue};
    case PixelKind::kRgb555:
      return {kMask555Red, kMask555Green, kMaskBlue};
    case PixelKind::kBgr24:
    case PixelKind::kBgra32:
      break;
  }
  return {};
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
  const auto pixels = DevicePixelKind(bits_per_pixel);
  if (planes != 1 || !pixels) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HBITMAP();
  }
  // The depth asked for is kept beside the pixel kind, so that a bitmap made with 15 reports 15
  // and not its 16 bits of storage.
  auto bitmap = BitmapObject::Create(width, height, *pixels, BitmapKind::kDevice, static_cast<WORD>(bits_per_pixel));
  if (!bitmap) {
    return HBITMAP();
  }
  if (bits) {
    CopyRowsIn(*bitmap, static_cast<const BYTE*>(bits), BitmapRowBytes(width, bitmap->StorageBitsPerPixel()));
  }
  return AddBitmap(std::move(bitmap));
}

HBITMAP CreateDIBSection(HDC context, const BITMAPINFO& info, UINT usage, void** bits, HANDLE section, DWORD offset) {
  // Cleared before the first check, so that each failing return below leaves the caller a null
  // pointer.
  if (bits) {
    *bits = nullptr;
  }
  if (context && !FindDeviceContext(context)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return HBITMAP();
  }
  const auto& header = info.bmiHeader;
  const auto pixels = SectionPixelKind(info);
  // The display bit is masked off before the comparison, so it is accepted with DIB_RGB_COLORS,
  // while DIB_PAL_COLORS still fails.
  const bool usage_ok = (usage & ~kDibUsageDisplaySurface) == DIB_RGB_COLORS;
  // The lower bound on the height also keeps the negation below from overflowing: -16384 passes
  // and becomes 16384 rows, while the lowest LONG, which has no positive counterpart, is refused.
  if (!pixels || !usage_ok || section || offset != 0 || header.biSize != sizeof(BITMAPINFOHEADER) ||
      header.biPlanes != 1 || header.biHeight >= 0 || header.biHeight < -kMaxBitmapDimension) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HBITMAP();
  }
  auto bitmap =
      BitmapObject::Create(header.biWidth, -header.biHeight, *pixels, BitmapKind::kSection, header.biBitCount);
  if (!bitmap) {
    return HBITMAP();
  }
  // Taken before the move empties `bitmap`. The address holds for the object's life because its
  // storage is not resized after Create.
  void* const pixel_memory = bitmap->Bits();
  const HBITMAP handle = AddBitmap(std::move(bitmap));
  if (bits) {
    *bits = pixel_memory;
  }
  return handle;
}

HBITMAP CreateCompatibleBitmap(HDC context, int width, int height) {
  if (!FindDeviceContext(context)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return HBITMAP();
  }
  auto bitmap = BitmapObject::Create(width, height, PixelKind::kBgra32, BitmapKind::kDevice, 32);
  return bitmap ? AddBitmap(std::move(bitmap)) : HBITMAP();
}

int GetObject(HBITMAP handle, BITMAP* description) {
  const auto bitmap = FindBitmap(handle);
  if (!bitmap || !description) {
    // A dead handle is reported ahead of a null description when both are wrong.
    SetLastError(bitmap ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return 0;
  }
  *description = BITMAP{};
  Describe(*bitmap, *description);
  return static_cast<int>(sizeof(BITMAP));
}

int GetObject(HBITMAP handle, DIBSECTION* description) {
  const auto bitmap = FindBitmap(handle);
  if (!bitmap || !description) {
    SetLastError(bitmap ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return 0;
  }
  *description = DIBSECTION{};
  // Described into a BITMAP first and copied field by field, because that record holds a real
  // pointer while the header here has a 32-bit word in its place, which stays 0.
  BITMAP plain;
  Describe(*bitmap, plain);
  auto& header = description->dsBm;
  header.bmType = static_cast<std::uint32_t>(plain.bmType);
  header.bmWidth = plain.bmWidth;
  header.bmHeight = plain.bmHeight;
  header.bmWidthBytes = plain.bmWidthBytes;
  header.bmPlanes = plain.bmPlanes;
  header.bmBitsPixel = plain.bmBitsPixel;
  if (bitmap->Kind() != BitmapKind::kSection) {
    return static_cast<int>(sizeof(DIBSECTION::Header));
  }
  auto& info = description->dsBmih;
  info.biSize = sizeof(BITMAPINFOHEADER);
  info.biWidth = bitmap->Width();
  // Sections here are all top-down, as they were made.
  info.biHeight = -bitmap->Height();
  info.biPlanes = 1;
  info.biBitCount = bitmap->ReportedBitsPerPixel();
  const auto masks = MasksOf(bitmap->Pixels());
  // 5-6-5 has to be reported with masks, since BI_RGB at 16 bits stands for 5-5-5. A 5-5-5 section
  // therefore reports BI_RGB and zero masks, even if it was made with BI_BITFIELDS.
  info.biCompression = bitmap->Pixels() == PixelKind::kRgb565 ? BI_BITFIELDS : BI_RGB;
  info.biSizeImage = static_cast<DWORD>(bitmap->Stride() * bitmap->Height());
  description->dsBitfields = info.biCompression == BI_BITFIELDS ? masks : std::array<std::uint32_t, 3>{};
  return static_cast<int>(sizeof(DIBSECTION));
}

bool DeleteObject(HBITMAP bitmap) {
  // The stock bitmap counts as deleted but never leaves the table.
  if (bitmap == StockBitmap()) {
    return true;
  }
  if (!RemoveBitmap(bitmap)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return true;
}

}  // namespace platform
