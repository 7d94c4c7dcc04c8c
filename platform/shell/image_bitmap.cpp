/*
 * Turns a decoded picture into a bitmap by two routes that share their first part.
 * CreateStraightBitmap decodes the rows, packs them into a device bitmap and scales it when
 * another size is asked for. The file loader returns that bitmap, while
 * CreateBitmapFromDecodedImage goes on to copy it into a top-down section and premultiply it.
 * Scaling comes before premultiplying, so the scaler works on straight alpha. Bitmaps pass between
 * the steps in OwnedBitmap holders, so an early return frees what was made until then.
 */
#include "platform/shell/image_bitmap.h"

#include <cstdint>
#include <span>
#include <utility>

#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_info.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"
#include "platform/lattice/lattice.h"
#include "platform/shell/bitmap_rows.h"

namespace platform {
namespace {

constexpr WORD kHighColorDepth = 16;
constexpr WORD kTrueColorDepth = 24;
constexpr WORD kAlphaColorDepth = 32;
constexpr DWORD kRed565Mask = 0xF800;
constexpr DWORD kGreen565Mask = 0x07E0;
constexpr DWORD kBlue565Mask = 0x001F;

// HRESULT_FROM_WIN32 of ERROR_SUCCESS is S_OK, which would report a failed call as done; a zero
// last error therefore becomes E_FAIL.
HRESULT LastErrorOrFail() {
  const DWORD error = GetLastError();
  return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

// Frees a bitmap when it goes, unless it was given away.
class OwnedBitmap {
 public:
  OwnedBitmap() = default;
  explicit OwnedBitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
  ~OwnedBitmap() { Reset(); }
  OwnedBitmap(const OwnedBitmap&) = delete;
  OwnedBitmap& operator=(const OwnedBitmap&) = delete;

  HBITMAP Get() const { return bitmap_; }
  // The bitmap held is deleted first, so the argument must not be the handle already held.
  void Reset(HBITMAP bitmap = HBITMAP()) {
    if (bitmap_) {
      DeleteObject(bitmap_);
    }
    bitmap_ = bitmap;
  }
  [[nodiscard]] HBITMAP Release() { return std::exchange(bitmap_, HBITMAP()); }

 private:
  HBITMAP bitmap_;
};

// A memory context with one bitmap selected while the holder lives.
class SelectedContext {
 public:
  explicit SelectedContext(HBITMAP bitmap) : context_(CreateCompatibleDC(HDC())) {
    if (context_) {
      previous_ = SelectObject(context_, bitmap);
    }
  }
  // GDI does not delete a bitmap that is still selected, so the previous one goes back before the
  // context and the caller's bitmap are freed.
  ~SelectedContext() {
    if (previous_) {
      SelectObject(context_, previous_);
    }
    if (context_) {
      DeleteDC(context_);
    }
  }
  SelectedContext(const SelectedContext&) = delete;
  SelectedContext& operator=(const SelectedContext&) = delete;

  // Null when either the context or the selection failed, so a caller has one value to test.
  HDC Get() const { return previous_ ? context_ : HDC(); }

 private:
  HDC context_;
  HBITMAP previous_;
};

WORD BitsOfFormat(PixelFormatID format) {
  return static_cast<WORD>(PixelFormatColorDepth(format));
}

// A header for a top-down section; false for a depth without one here.
bool DescribeSection(LONG width, LONG height, WORD bits, BITMAPINFO* info) {
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = width;
  // A negative height marks the rows as top-down: 120 rows are written as -120, and the first row
  // in memory is the top one.
  info->bmiHeader.biHeight = -height;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = bits;
  // BI_RGB at 16 bits means 5-5-5, so the 5-6-5 layout has to be spelled out with masks.
  if (bits == kHighColorDepth) {
    info->bmiHeader.biCompression = BI_BITFIELDS;
    info->bmiColorMasks = {kRed565Mask, kGreen565Mask, kBlue565Mask};
    return true;
  }
  info->bmiHeader.biCompression = BI_RGB;
  return bits == kTrueColorDepth || bits == kAlphaColorDepth;
}

// The decoded rows of the picture, or of its thumbnail when the picture cannot be decoded whole.
HRESULT DecodePixels(IImagingFactory* factory, IImage* image, RefPtr<IBitmapImage>* pixels) {
  if (Succeeded(factory->CreateBitmapFromImage(image, 0, 0, kPixelFormatDontCare, InterpolationHint::kDefault,
                                               pixels->Put()))) {
    return S_OK;
  }
  // The first attempt's error is dropped; if the thumbnail fails too, the caller gets the
  // thumbnail's error.
  RefPtr<IImage> thumbnail;
  RETURN_IF_FAILED(image->GetThumbnail(0, 0, thumbnail.Put()));
  return factory->CreateBitmapFromImage(thumbnail.Get(), 0, 0, kPixelFormatDontCare, InterpolationHint::kDefault,
                                        pixels->Put());
}

// A device bitmap of straight alpha from the decoded rows, their stride made what CreateBitmap takes.
HRESULT BitmapFromPixels(IBitmapImage* pixels, OwnedBitmap* bitmap) {
  PixelFormatID format = kPixelFormatDontCare;
  RETURN_IF_FAILED(pixels->GetPixelFormatID(&format));
  BitmapData data;
  // Between the lock and UnlockBits failures are carried in `result` instead of returned, so the
  // rows are unlocked on each path.
  RETURN_IF_FAILED(pixels->LockBits(nullptr, kImageLockModeRead, kPixelFormatDontCare, &data));
  const WORD bits = BitsOfFormat(format);
  const auto stride = static_cast<std::uint32_t>(data.stride);
  const std::span<std::uint8_t> rows(static_cast<std::uint8_t*>(data.scan0), std::size_t{stride} * data.height);
  // CreateBitmap takes no stride and expects rows padded to 16 bits. Three 24-bit pixels fill 9
  // bytes and need 10, while rows padded to 32 bits take 12, so the rows are moved together in
  // place first.
  HRESULT result = CompactBitmapRows(rows, bits * data.width, data.height, stride, NeededRowStride(bits, data.width));
  if (Succeeded(result)) {
    bitmap->Reset(CreateBitmap(static_cast<int>(data.width), static_cast<int>(data.height), 1, bits, data.scan0));
    result = bitmap->Get() ? S_OK : LastErrorOrFail();
  }
  pixels->UnlockBits(&data);
  return result;
}

// A top-down section copy of `source`, 32-bit pixels premultiplied.
HRESULT ConvertToPremultipliedSection(HBITMAP source, UINT usage, HBITMAP* bitmap) {
  BITMAP description;
  if (GetObject(source, &description) == 0) {
    return LastErrorOrFail();
  }
  void* bits = nullptr;
  OwnedBitmap section;
  HBITMAP made;
  // The section gets the source's own depth, so the blit below converts no pixels. `bits` points
  // into the section and is good only while the section lives.
  RETURN_IF_FAILED(CreateTopDownSection(HDC(), description.bmWidth, description.bmHeight, description.bmBitsPixel,
                                        usage, &made, &bits));
  section.Reset(made);
  {
    // The inner block ends both selections before the pixels are changed and the section is handed
    // out.
    const SelectedContext from(source);
    const SelectedContext to(section.Get());
    if (!from.Get() || !to.Get() ||
        !BitBlt(to.Get(), 0, 0, description.bmWidth, description.bmHeight, from.Get(), 0, 0, SRCCOPY)) {
      // The error is read before the two contexts are destroyed, so their cleanup cannot replace
      // it.
      return LastErrorOrFail();
    }
  }
  // Only 32-bit pixels carry alpha: a channel of 255 at alpha 128 becomes 128. Rows of 32-bit
  // pixels have no padding, so width times height covers the section exactly.
  if (description.bmBitsPixel == kAlphaColorDepth) {
    PremultiplyPixels(std::span(static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(description.bmWidth) *
                                                                       static_cast<std::size_t>(description.bmHeight)));
  }
  *bitmap = section.Release();
  return S_OK;
}

// The decoded picture at `size` (0 x 0: its own) as a device bitmap of straight alpha.
HRESULT CreateStraightBitmap(IImagingFactory* factory, IImage* image, SIZE size, OwnedBitmap* straight) {
  ImageInfo info;
  RETURN_IF_FAILED(image->GetImageInfo(&info));
  if (info.width == 0 || info.height == 0) {
    return E_FAIL;
  }
  RefPtr<IBitmapImage> pixels;
  RETURN_IF_FAILED(DecodePixels(factory, image, &pixels));
  SIZE decoded;
  RETURN_IF_FAILED(pixels->GetSize(&decoded));
  RETURN_IF_FAILED(BitmapFromPixels(pixels.Get(), straight));
  // One side is enough to test, since callers pass both sides zero or neither. The comparison is
  // with the decoded size, not the picture's: an 800 x 600 picture that came from a 160 x 120
  // thumbnail is still stretched when 800 x 600 is asked for, and stays 160 x 120 for 0 x 0.
  if (size.cx != 0 && size != decoded) {
    OwnedBitmap scaled(LatticeScaleBitmap(size.cx, size.cy, straight->Get()));
    if (!scaled.Get()) {
      return LastErrorOrFail();
    }
    straight->Reset(scaled.Release());
  }
  return S_OK;
}

}  // namespace

HRESULT CreateBitmapFromDecodedImage(IImagingFactory* factory, IImage* image, SIZE size, UINT usage, HBITMAP* bitmap) {
  // The zero test rejects exactly one zero side: 0 x 0 and 64 x 64 pass, 64 x 0 does not.
  if (!factory || !image || !bitmap || (size.cx == 0) != (size.cy == 0) || size.cx < 0 || size.cy < 0) {
    return E_INVALIDARG;
  }
  *bitmap = HBITMAP();
  OwnedBitmap straight;
  RETURN_IF_FAILED(CreateStraightBitmap(factory, image, size, &straight));
  return ConvertToPremultipliedSection(straight.Get(), usage, bitmap);
}

HBITMAP SHLoadImageFile(std::u16string_view path) {
  RefPtr<IImagingFactory> factory;
  RefPtr<IImage> image;
  OwnedBitmap bitmap;
  HRESULT result = CreateImagingFactory(factory.Put());
  if (Succeeded(result)) {
    result = factory->CreateImageFromFile(path, image.Put());
  }
  if (Succeeded(result)) {
    result = CreateStraightBitmap(factory.Get(), image.Get(), SIZE{}, &bitmap);
  }
  if (Failed(result)) {
    // Only these two errors reach the caller as they are; a failure to create the factory also
    // ends as ERROR_BAD_FORMAT.
    for (const DWORD missing : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND}) {
      if (result == HRESULT_FROM_WIN32(missing)) {
        SetLastError(missing);
        return HBITMAP();
      }
    }
    SetLastError(ERROR_BAD_FORMAT);
    return HBITMAP();
  }
  return bitmap.Release();
}

HRESULT CreateTopDownSection(HDC context, LONG width, LONG height, WORD bits_per_pixel, UINT usage, HBITMAP* bitmap,
                             void** pixels) {
  if (!bitmap) {
    return E_INVALIDARG;
  }
  *bitmap = HBITMAP();
  BITMAPINFO info;
  if (!DescribeSection(width, height, bits_per_pixel, &info)) {
    return E_INVALIDARG;
  }
  void* bits = nullptr;
  *bitmap = CreateDIBSection(context, info, usage, &bits, HANDLE(), 0);
  // Written even when no section was made, whereas a refused depth returns earlier and leaves
  // `*pixels` untouched.
  if (pixels) {
    *pixels = bits;
  }
  return *bitmap ? S_OK : E_OUTOFMEMORY;
}

}  // namespace platform
