// The CImage loads that decode pictures themselves: files decoded directly, and encoded bytes.

#include <cstring>
#include <vector>

#include "framework/core/element/late_bound_export.h"
#include "framework/core/host/image.h"
#include "framework/core/host/imaging_factory.h"
#include "framework/core/resources/gdi_handles.h"
#include "framework/core/resources/image_decoding.h"
#include "framework/core/resources/last_error_result.h"
#include "framework/core/resources/scaled_size.h"

namespace framework {
namespace {

// The two 16-bit formats whose green has five bits are made as 15-bit bitmaps.
constexpr platform::UINT kFiveBitGreenDepth = 15;

// Both formats count 16 bits a pixel, so the bit count alone could not tell them from the format
// with six bits of green.
platform::UINT BitmapDepth(platform::PixelFormatID format) {
  if (format == platform::kPixelFormat16bppRgb555 || format == platform::kPixelFormat16bppArgb1555) {
    return kFiveBitGreenDepth;
  }
  return platform::PixelFormatBits(format);
}

// A device bitmap of the locked rows, repacked from the lock's stride to the rows CreateBitmap takes.
platform::HRESULT BitmapFromLockedRows(const platform::BitmapData& locked, ScopedBitmap* bitmap) {
  const std::uint32_t bits_per_pixel = platform::PixelFormatBits(locked.pixel_format);
  // CreateBitmap takes rows padded to 16 bits, while a lock's rows may be wider. Three pixels of
  // 24 bits are 9 bytes: 10 a row for CreateBitmap, against 12 in a lock padded to 32 bits.
  const std::uint32_t needed = NeededRowStride(bits_per_pixel, locked.width);
  const auto stride = static_cast<std::uint32_t>(locked.stride);
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * locked.height);
  // The rows are compacted in a private copy, because the lock was taken for reading only.
  std::memcpy(rows.data(), locked.scan0, rows.size());
  RETURN_IF_FAILED(CompactBitmapRows(rows, bits_per_pixel * locked.width, locked.height, stride, needed));
  bitmap->Reset(platform::CreateBitmap(static_cast<int>(locked.width), static_cast<int>(locked.height), 1,
                                       BitmapDepth(locked.pixel_format), rows.data()));
  return *bitmap ? platform::S_OK : LastErrorResult();
}

// Decodes `path` at `size` into a device bitmap.
platform::HRESULT DecodeAt(platform::IImagingFactory* factory, platform::IImage* image, platform::SIZE size,
                           ScopedBitmap* bitmap) {
  platform::RefPtr<platform::IBitmapImage> decoded;
  // The pixel format is left to the decoder, which is why the depth is later derived from the
  // locked data.
  RETURN_IF_FAILED(factory->CreateBitmapFromImage(image, static_cast<platform::UINT>(size.cx),
                                                  static_cast<platform::UINT>(size.cy), platform::kPixelFormatDontCare,
                                                  platform::InterpolationHint::kDefault, decoded.Put()));
  platform::BitmapData locked;
  RETURN_IF_FAILED(decoded->LockBits(nullptr, platform::kImageLockModeRead, platform::kPixelFormatDontCare, &locked));
  // The result is held rather than returned at once, so that the bits are unlocked on failure too.
  const platform::HRESULT made = BitmapFromLockedRows(locked, bitmap);
  decoded->UnlockBits(&locked);
  return made;
}

}  // namespace

platform::HRESULT CImage::SetImageFromFile(std::u16string_view path) {
  if (!content_) {
    return platform::E_POINTER;
  }
  WithdrawPendingListener();
  if (border_) {
    // The border still has the shape of the previous picture, so it is hidden first.
    // DecodeFileDirectly shows it again as its last step, and a failed decode leaves it hidden.
    RETURN_IF_FAILED(border_->SetVisibility(0.0F));
  }
  const platform::HRESULT result = DecodeFileDirectly(path);
  if (platform::Failed(result)) {
    // The decode can fail after it has resized and moved the control, so the layout is applied
    // again for whatever the content now holds.
    ApplyImageLayout(ImageScaleMode::kBox);
    ClearFileSource();
    return result;
  }
  source_.kind = ImageSourceKind::kFile;
  return source_.path.Assign(path) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CImage::DecodeFileDirectly(std::u16string_view path) {
  platform::RefPtr<platform::IImagingFactory> factory;
  RETURN_IF_FAILED(GetImagingFactory(&factory));
  platform::RefPtr<platform::IImage> image;
  RETURN_IF_FAILED(factory->CreateImageFromFile(path, image.Put()));
  platform::ImageInfo info;
  RETURN_IF_FAILED(image->GetImageInfo(&info));
  // A picture without width or height has no proportions to fit and nothing to decode.
  if (info.width == 0 || info.height == 0) {
    return platform::E_FAIL;
  }
  const platform::SIZE picture{static_cast<platform::LONG>(info.width), static_cast<platform::LONG>(info.height)};
  ScaledSize placed{picture, 0, 0};
  // One side over the limit is enough. With a box of 200 by 100, a picture of 150 by 80 keeps its
  // size at the box's corner, while one of 150 by 120 is too tall and is fitted.
  if (picture.cx > max_size_.cx || picture.cy > max_size_.cy) {
    RETURN_IF_FAILED(ComputeScaledSize(ImageScaleMode::kFit, max_size_, picture, zoom_, &placed));
  }
  ScopedBitmap bitmap;
  // Decoded straight to the size the control is about to take, so bitmap and control agree pixel
  // for pixel.
  RETURN_IF_FAILED(DecodeAt(factory.Get(), image.Get(), placed.size, &bitmap));
  RETURN_IF_FAILED(SetSize(placed.size.cx, placed.size.cy));
  RETURN_IF_FAILED(SetPosition(base_position_.x + placed.offset_x, base_position_.y + placed.offset_y));
  // The content keeps its own copy; ours goes with `bitmap`.
  RETURN_IF_FAILED(content_->SetBitmap(bitmap.Get()));
  if (border_) {
    // LayBorder works from the control's current size and position, so both have to be set before
    // it runs.
    LayBorder();
    RETURN_IF_FAILED(border_->SetVisibility(1.0F));
  }
  return platform::S_OK;
}

// Shows the picture without applying a layout: the control keeps its size and position.
platform::HRESULT CImage::SetImageFromBuffer(std::span<const platform::BYTE> bytes, std::u16string_view name) {
  if (!content_) {
    return platform::E_POINTER;
  }
  WithdrawPendingListener();
  platform::RefPtr<platform::IImagingFactory> factory;
  RETURN_IF_FAILED(GetImagingFactory(&factory));
  platform::RefPtr<platform::IImage> decoded;
  // With kNone the imaging library does not free `bytes`; they remain the caller's.
  RETURN_IF_FAILED(factory->CreateImageFromBuffer(bytes, platform::BufferDisposalFlag::kNone, decoded.Put()));
  // The shell's routine makes the bitmap at the picture's own size; without the shell there is none.
  const platform::HBITMAP made = CallShellOrdinal1(decoded.Get(), 0, 0);
  if (!made) {
    return platform::E_FAIL;
  }
  // The bitmap is ours until an image object takes it.
  ScopedBitmap bitmap(made);
  platform::RefPtr<platform::ILatticeImage> image;
  RETURN_IF_FAILED(platform::LatticeCreateImageFromBitmap(bitmap.Get(), image.Put()));
  // Given up only after the image was created: earlier, a failure would leak the bitmap; later,
  // two owners would delete it.
  static_cast<void>(bitmap.Release());
  // Prepared before it is shown, so a failure here leaves the current picture and its source
  // untouched.
  RETURN_IF_FAILED(image->Prepare());
  RETURN_IF_FAILED(SetImageObject(image.Get(), name));
  ClearFileSource();
  source_.kind = ImageSourceKind::kBuffer;
  return source_.path.Assign(name) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

}  // namespace framework
