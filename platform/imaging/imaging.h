#pragma once

// The imaging factory: decodes PNG, JPEG, GIF (its first frame), BMP and ICO pictures from a file or from
// memory into rows of pixels. Pixels come as 24-bit opaque rows (blue, green, red bytes) or, for pictures
// that can be transparent, 32-bit rows with straight (not premultiplied) alpha (blue, green, red, alpha);
// rows are top-down and padded to a whole 16-bit word, as CreateBitmap takes them. A picture is read
// when it is made, decoded only when a bitmap of it is asked for, and scaled while it is decoded. Pictures
// declaring more than kMaxDecodedPixels or a side beyond kMaxDecodedSide are refused before anything is
// allocated for their pixels. Factories and images may be used from any thread; each object from one
// thread at a time.

#include <span>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/guid.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/base/unknown.h"

namespace platform {

constexpr UINT kMaxDecodedSide = 8192;
constexpr UINT kMaxDecodedPixels = 4096 * 4096;
// The largest encoded picture read from a file or taken from memory.
constexpr std::size_t kMaxEncodedBytes = std::size_t{64} << 20;

// Pixel format ids: bits 8 to 15 hold the bits per pixel.
using PixelFormatID = DWORD;
constexpr PixelFormatID kPixelFormatDontCare = 0;
constexpr PixelFormatID kPixelFormat16bppRgb555 = 0x00021005;
constexpr PixelFormatID kPixelFormat16bppRgb565 = 0x00021006;
constexpr PixelFormatID kPixelFormat16bppArgb1555 = 0x00061007;
constexpr PixelFormatID kPixelFormat24bppRgb = 0x00021808;
constexpr PixelFormatID kPixelFormat32bppArgb = 0x0026200A;

constexpr UINT PixelFormatBits(PixelFormatID format) {
  return (format >> 8) & 0xFFu;
}

// The colour depth a bitmap of `format` is made with: 15 for the two five-bit formats, which spend
// 16 bits a pixel, else PixelFormatBits.
constexpr UINT PixelFormatColorDepth(PixelFormatID format) {
  constexpr UINT kFiveBitColorDepth = 15;
  if (format == kPixelFormat16bppRgb555 || format == kPixelFormat16bppArgb1555) {
    return kFiveBitColorDepth;
  }
  return PixelFormatBits(format);
}

// ImageInfo flags.
constexpr DWORD kImageFlagsHasAlpha = 0x0002;

struct ImageInfo {
  PixelFormatID pixel_format = kPixelFormatDontCare;
  UINT width = 0;
  UINT height = 0;
  DWORD flags = 0;
};

// LockBits access.
constexpr UINT kImageLockModeRead = 0x0001;
constexpr UINT kImageLockModeWrite = 0x0002;

struct BitmapData {
  UINT width = 0;
  UINT height = 0;
  LONG stride = 0;
  PixelFormatID pixel_format = kPixelFormatDontCare;
  // The first locked row; writable while locked.
  void* scan0 = nullptr;
};

// Who frees a buffer handed to CreateImageFromBuffer. The factory always copies the bytes, so only
// kNone (the caller keeps and frees its buffer) is taken.
enum class BufferDisposalFlag : DWORD {
  kNone = 0,
  kGlobalFree = 1,
  kCoTaskMemFree = 2,
  kUnmapView = 3,
};

enum class InterpolationHint : DWORD {
  kDefault = 0,
  kNearestNeighbor = 1,
  kBilinear = 2,
  kAveraging = 3,
  kBicubic = 4,
};

// A picture as read: its size and format, and smaller versions of it.
class IImage : public IUnknown {
 public:
  static constexpr IID kIid{0x5c1a2c31, 0x6f0e, 0x4d8a, {0x9b, 0x27, 0x1e, 0x44, 0x80, 0x3b, 0x5d, 0x10}};

  // The declared size and the pixel format a bitmap of the picture gets.
  virtual HRESULT GetImageInfo(ImageInfo* info) = 0;
  // The picture at exactly `width` x `height`; 0 x 0 gives it fitted into kDefaultThumbnailSide.
  virtual HRESULT GetThumbnail(UINT width, UINT height, IImage** thumbnail) = 0;

  static constexpr UINT kDefaultThumbnailSide = 120;

 protected:
  ~IImage() = default;
};

// Decoded pixels that can be locked for reading and writing.
class IBitmapImage : public IUnknown {
 public:
  static constexpr IID kIid{0x5c1a2c32, 0x6f0e, 0x4d8a, {0x9b, 0x27, 0x1e, 0x44, 0x80, 0x3b, 0x5d, 0x10}};

  virtual HRESULT GetSize(SIZE* size) = 0;
  virtual HRESULT GetPixelFormatID(PixelFormatID* format) = 0;
  // Lends the rows of `rect` (null: all of them) in the bitmap's own format (`format` 0 or that
  // format). One lock at a time; E_FAIL while locked.
  virtual HRESULT LockBits(const RECT* rect, UINT flags, PixelFormatID format, BitmapData* locked) = 0;
  virtual HRESULT UnlockBits(const BitmapData* locked) = 0;

 protected:
  ~IBitmapImage() = default;
};

class IImagingFactory : public IUnknown {
 public:
  static constexpr IID kIid{0x327ABDA7, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

  // Reads the picture at a device path. A missing file, a format other than the five, or a header
  // that is cut short or declares no pixels fails.
  virtual HRESULT CreateImageFromFile(std::u16string_view device_path, IImage** image) = 0;
  // The same from encoded bytes in memory, which are copied.
  virtual HRESULT CreateImageFromBuffer(std::span<const BYTE> bytes, BufferDisposalFlag disposal, IImage** image) = 0;
  // Decodes `image` (one of this factory's) at `width` x `height` (0 x 0: its own size) into a bitmap
  // of `format` (kPixelFormatDontCare: 24 or 32 bits as GetImageInfo says, or either of those two
  // explicitly). A picture too large to decode gives E_OUTOFMEMORY; corrupt or cut-short data
  // HRESULT_FROM_WIN32(ERROR_INVALID_DATA).
  virtual HRESULT CreateBitmapFromImage(IImage* image, UINT width, UINT height, PixelFormatID format,
                                        InterpolationHint hint, IBitmapImage** bitmap) = 0;

 protected:
  ~IImagingFactory() = default;
};

// The class that CoCreateInstance makes for IImagingFactory.
constexpr CLSID CLSID_ImagingFactory{0x327ABDA8, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// A new factory with one reference for the caller.
HRESULT CreateImagingFactory(IImagingFactory** factory);

}  // namespace platform
