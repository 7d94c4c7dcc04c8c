#include "framework/core/resources/image_decoding.h"

#include <cstring>

#include "framework/core/resources/gdi_handles.h"
#include "framework/core/resources/last_error_result.h"
#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_info.h"
#include "platform/graphics/blit.h"
#include "platform/lattice/lattice.h"

namespace framework {
namespace {

constexpr platform::WORD kFiveBitColorDepth = 15;
constexpr platform::WORD kHighColorDepth = 16;
constexpr platform::WORD kTrueColorDepth = 24;
constexpr platform::WORD kAlphaColorDepth = 32;
constexpr platform::DWORD kRed565Mask = 0xF800;
constexpr platform::DWORD kGreen565Mask = 0x07E0;
constexpr platform::DWORD kBlue565Mask = 0x001F;
constexpr std::uint32_t kAlphaShift = 24;
constexpr std::uint32_t kOpaque = 0xFF;
constexpr std::uint32_t kChannelMask = 0xFF;
constexpr std::uint32_t kChannelBits = 8;

platform::WORD BitsOfFormat(platform::PixelFormatID format) {
  if (format == platform::kPixelFormat16bppRgb555 || format == platform::kPixelFormat16bppArgb1555) {
    return kFiveBitColorDepth;
  }
  return static_cast<platform::WORD>(platform::PixelFormatBits(format));
}

platform::UINT DibUsage(platform::DWORD surface_flags) {
  return (surface_flags & kSurfaceDisplayBitmapsFlag) != 0 ? platform::kDibUsageDisplaySurface
                                                           : platform::DIB_RGB_COLORS;
}

// A header for a top-down section; false for a depth without one here.
bool DescribeSection(platform::LONG width, platform::LONG height, platform::WORD bits, platform::BITMAPINFO* info) {
  info->bmiHeader.biSize = sizeof(platform::BITMAPINFOHEADER);
  info->bmiHeader.biWidth = width;
  info->bmiHeader.biHeight = -height;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = bits;
  if (bits == kHighColorDepth) {
    info->bmiHeader.biCompression = platform::BI_BITFIELDS;
    info->bmiColorMasks = {kRed565Mask, kGreen565Mask, kBlue565Mask};
    return true;
  }
  info->bmiHeader.biCompression = platform::BI_RGB;
  return bits == kTrueColorDepth || bits == kAlphaColorDepth;
}

// The decoded pixels, locked for reading while the holder lives.
class LockedRows {
 public:
  explicit LockedRows(platform::IBitmapImage* bitmap) : bitmap_(bitmap) {}
  ~LockedRows() {
    if (locked_) {
      bitmap_->UnlockBits(&data_);
    }
  }
  LockedRows(const LockedRows&) = delete;
  LockedRows& operator=(const LockedRows&) = delete;

  platform::HRESULT Lock(platform::SIZE size) {
    const platform::RECT whole{0, 0, size.cx, size.cy};
    RETURN_IF_FAILED(bitmap_->LockBits(&whole, platform::kImageLockModeRead, platform::kPixelFormatDontCare, &data_));
    locked_ = true;
    return platform::S_OK;
  }
  const platform::BitmapData& Data() const { return data_; }

 private:
  platform::IBitmapImage* bitmap_;
  platform::BitmapData data_;
  bool locked_ = false;
};

// The decoded bitmap of the picture, or of its thumbnail when the picture cannot be decoded whole.
platform::HRESULT DecodePixels(platform::IImagingFactory* factory, platform::IImage* image,
                               platform::RefPtr<platform::IBitmapImage>* pixels) {
  if (platform::Succeeded(factory->CreateBitmapFromImage(image, 0, 0, platform::kPixelFormatDontCare,
                                                         platform::InterpolationHint::kDefault, pixels->Put()))) {
    return platform::S_OK;
  }
  platform::RefPtr<platform::IImage> thumbnail;
  RETURN_IF_FAILED(image->GetThumbnail(0, 0, thumbnail.Put()));
  return factory->CreateBitmapFromImage(thumbnail.Get(), 0, 0, platform::kPixelFormatDontCare,
                                        platform::InterpolationHint::kDefault, pixels->Put());
}

// A bitmap from the decoded rows, their stride made what CreateBitmap takes.
platform::HRESULT BitmapFromPixels(platform::IBitmapImage* pixels, platform::SIZE size, ScopedBitmap* bitmap) {
  platform::PixelFormatID format = platform::kPixelFormatDontCare;
  RETURN_IF_FAILED(pixels->GetPixelFormatID(&format));
  const platform::WORD bits = BitsOfFormat(format);
  LockedRows rows(pixels);
  RETURN_IF_FAILED(rows.Lock(size));
  const platform::BitmapData& data = rows.Data();
  const auto stride = static_cast<std::uint32_t>(data.stride);
  const std::uint32_t needed = NeededRowStride(bits, static_cast<std::uint32_t>(size.cx));
  const auto count = static_cast<std::uint32_t>(size.cy);
  const std::span<std::uint8_t> buffer(static_cast<std::uint8_t*>(data.scan0), std::size_t{stride} * count);
  RETURN_IF_FAILED(CompactBitmapRows(buffer, bits * static_cast<std::uint32_t>(size.cx), count, stride, needed));
  bitmap->Reset(platform::CreateBitmap(static_cast<int>(size.cx), static_cast<int>(size.cy), 1, bits, data.scan0));
  return *bitmap ? platform::S_OK : LastErrorResult();
}

platform::SIZE TargetSize(platform::SIZE box, ImageScaleMode mode, platform::SIZE picture) {
  ScaledSize scaled;
  if (mode == ImageScaleMode::kBox || platform::Failed(ComputeScaledSize(mode, box, picture, 1.0F, &scaled))) {
    return box;
  }
  return scaled.size;
}

}  // namespace

platform::HRESULT DecodeImageFile(platform::IImagingFactory* factory, std::u16string_view path, platform::SIZE box,
                                  ImageScaleMode mode, platform::DWORD surface_flags, platform::HBITMAP* bitmap) {
  if (!factory || !bitmap) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<platform::IImage> image;
  RETURN_IF_FAILED(factory->CreateImageFromFile(path, image.Put()));
  return DecodeImageToBitmap(factory, image.Get(), box, mode, surface_flags, bitmap);
}

platform::HRESULT DecodeImageToBitmap(platform::IImagingFactory* factory, platform::IImage* image, platform::SIZE box,
                                      ImageScaleMode mode, platform::DWORD surface_flags, platform::HBITMAP* bitmap) {
  if (!factory || !image || !bitmap) {
    return platform::E_INVALIDARG;
  }
  platform::ImageInfo info;
  RETURN_IF_FAILED(image->GetImageInfo(&info));
  if (info.width == 0 || info.height == 0) {
    return platform::E_FAIL;
  }
  platform::RefPtr<platform::IBitmapImage> pixels;
  RETURN_IF_FAILED(DecodePixels(factory, image, &pixels));
  platform::SIZE size;
  RETURN_IF_FAILED(pixels->GetSize(&size));
  ScopedBitmap decoded;
  RETURN_IF_FAILED(BitmapFromPixels(pixels.Get(), size, &decoded));
  const platform::SIZE target = TargetSize(box, mode, size);
  if (target != size) {
    ScopedBitmap scaled(platform::LatticeScaleBitmap(target.cx, target.cy, decoded.Get()));
    if (!scaled) {
      return LastErrorResult();
    }
    decoded = std::move(scaled);
  }
  return ConvertToPremultipliedDib(decoded.Get(), surface_flags, bitmap);
}

platform::HRESULT CompactBitmapRows(std::span<std::uint8_t> rows, std::uint32_t bits_per_row, std::uint32_t count,
                                    std::uint32_t stride, std::uint32_t new_stride) {
  if (stride == new_stride) {
    return platform::S_OK;
  }
  const std::uint32_t row_bytes = (bits_per_row + 7) / 8;
  if (new_stride > stride || new_stride < row_bytes) {
    return platform::E_FAIL;
  }
  if (rows.data() == nullptr || (count > 0 && rows.size() < std::size_t{stride} * (count - 1) + row_bytes)) {
    return platform::E_INVALIDARG;
  }
  for (std::uint32_t row = 1; row < count; ++row) {
    std::memmove(rows.data() + std::size_t{row} * new_stride, rows.data() + std::size_t{row} * stride, row_bytes);
  }
  return platform::S_OK;
}

void PremultiplyPixels(std::span<std::uint32_t> pixels) {
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> kAlphaShift;
    if (alpha == kOpaque) {
      continue;
    }
    std::uint32_t result = alpha << kAlphaShift;
    for (std::uint32_t shift = 0; shift < kAlphaShift; shift += kChannelBits) {
      const std::uint32_t channel = (pixel >> shift) & kChannelMask;
      result |= ((channel * (alpha + 1)) >> kChannelBits) << shift;
    }
    pixel = result;
  }
}

platform::HRESULT CreateDibSection(platform::HDC context, platform::LONG width, platform::LONG height,
                                   platform::WORD bits_per_pixel, platform::DWORD surface_flags,
                                   platform::HBITMAP* bitmap) {
  if (!bitmap) {
    return platform::E_INVALIDARG;
  }
  *bitmap = platform::HBITMAP();
  platform::BITMAPINFO info;
  if (!DescribeSection(width, height, bits_per_pixel, &info)) {
    return platform::E_INVALIDARG;
  }
  void* bits = nullptr;
  *bitmap = platform::CreateDIBSection(context, info, DibUsage(surface_flags), &bits, platform::HANDLE(), 0);
  return *bitmap ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT ConvertToPremultipliedDib(platform::HBITMAP source, platform::DWORD surface_flags,
                                            platform::HBITMAP* bitmap) {
  if (!bitmap) {
    return platform::E_INVALIDARG;
  }
  platform::BITMAP description;
  if (platform::GetObject(source, &description) == 0) {
    return LastErrorResult();
  }
  const ScopedMemoryDc source_context(platform::CreateCompatibleDC(platform::HDC()));
  const ScopedMemoryDc target_context(platform::CreateCompatibleDC(platform::HDC()));
  if (!source_context || !target_context) {
    return platform::E_OUTOFMEMORY;
  }
  const ScopedSelection source_selection(source_context.Get(), source);
  platform::BITMAPINFO info;
  if (!DescribeSection(description.bmWidth, description.bmHeight, description.bmBitsPixel, &info)) {
    return platform::E_INVALIDARG;
  }
  void* bits = nullptr;
  ScopedBitmap section(
      platform::CreateDIBSection(target_context.Get(), info, DibUsage(surface_flags), &bits, platform::HANDLE(), 0));
  if (!section) {
    return LastErrorResult();
  }
  const ScopedSelection target_selection(target_context.Get(), section.Get());
  if (!source_selection.Succeeded() || !target_selection.Succeeded() ||
      !platform::BitBlt(target_context.Get(), 0, 0, description.bmWidth, description.bmHeight, source_context.Get(), 0,
                        0, platform::SRCCOPY)) {
    return LastErrorResult();
  }
  if (description.bmBitsPixel == kAlphaColorDepth) {
    PremultiplyPixels(std::span(static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(description.bmWidth) *
                                                                       static_cast<std::size_t>(description.bmHeight)));
  }
  *bitmap = section.Release();
  return platform::S_OK;
}

}  // namespace framework
