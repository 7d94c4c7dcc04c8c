/*
 * Turns a picture file into a device bitmap in steps that each feed the next: the file is opened
 * through the factory, its reported size is fitted into the box, the picture is decoded at the
 * fitted size, and the locked pixels are copied into a new bitmap. The fit comes before the
 * decoding, so the factory does the scaling and no full-size bitmap is made here. The first
 * failing step ends the work, except that a failed decode is tried again from the thumbnail.
 */
#include "home/host/util/bitmap_decoding.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/core/resources/last_error_result.h"
#include "home/host/util/picture_fit.h"
#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap.h"
#include "platform/shell/bitmap_rows.h"

namespace home {
namespace {

using platform::UINT;

// The bitmap at the target size, or the same made from the picture's thumbnail at that size.
platform::HRESULT DecodeAtSize(platform::IImagingFactory* factory, platform::IImage* image, UINT width, UINT height,
                               platform::RefPtr<platform::IBitmapImage>* decoded) {
  if (platform::Succeeded(factory->CreateBitmapFromImage(image, width, height, platform::kPixelFormatDontCare,
                                                         platform::InterpolationHint::kDefault, decoded->Put()))) {
    return platform::S_OK;
  }
  platform::RefPtr<platform::IImage> thumbnail;
  RETURN_IF_FAILED(image->GetThumbnail(width, height, thumbnail.Put()));
  return factory->CreateBitmapFromImage(thumbnail.Get(), width, height, platform::kPixelFormatDontCare,
                                        platform::InterpolationHint::kDefault, decoded->Put());
}

// A device bitmap of the locked rows; rows with another stride than the bitmap's are copied first.
platform::HRESULT BitmapFromRows(const platform::BitmapData& rows, UINT bits_per_pixel, platform::HBITMAP* bitmap) {
  // CreateBitmap takes no stride, so the rows it reads must lie exactly this many bytes apart.
  const std::uint32_t stride = platform::NeededRowStride(bits_per_pixel, rows.width);
  const void* pixels = rows.scan0;
  std::vector<std::uint8_t> copy;
  if (static_cast<std::uint32_t>(rows.stride) != stride) {
    // The bytes of a row that carry pixels, rounded up to whole bytes: 10 pixels of 1 bit give (10
    // + 7) / 8 = 2. Only these are copied, and the padding up to the stride stays 0.
    const std::uint32_t row_bytes = (bits_per_pixel * rows.width + 7) / 8;
    copy.assign(std::size_t{stride} * rows.height, 0);
    const auto* source = static_cast<const std::uint8_t*>(rows.scan0);
    for (UINT y = 0; y < rows.height; ++y) {
      // The source offset is signed, so rows stored bottom-up with a negative stride are walked
      // backwards from scan0.
      std::copy_n(source + static_cast<std::ptrdiff_t>(y) * rows.stride, row_bytes,
                  copy.data() + std::size_t{y} * stride);
    }
    pixels = copy.data();
  }
  *bitmap =
      platform::CreateBitmap(static_cast<int>(rows.width), static_cast<int>(rows.height), 1, bits_per_pixel, pixels);
  return *bitmap ? platform::S_OK : framework::LastErrorResult();
}

platform::HRESULT LockedBitmap(platform::IBitmapImage* decoded, UINT width, UINT height, platform::HBITMAP* bitmap) {
  platform::PixelFormatID format = platform::kPixelFormatDontCare;
  RETURN_IF_FAILED(decoded->GetPixelFormatID(&format));
  const platform::RECT area{0, 0, static_cast<platform::LONG>(width), static_cast<platform::LONG>(height)};
  platform::BitmapData rows;
  RETURN_IF_FAILED(decoded->LockBits(&area, platform::kImageLockModeRead, platform::kPixelFormatDontCare, &rows));
  // The bitmap is made before the unlock because scan0 is valid only while the rows are locked.
  // The result is kept instead of returned at once, so that a failure unlocks too.
  const platform::HRESULT result = BitmapFromRows(rows, platform::PixelFormatColorDepth(format), bitmap);
  decoded->UnlockBits(&rows);
  return result;
}

}  // namespace

platform::HRESULT DecodeImageToBitmap(platform::IImagingFactory* factory, std::u16string_view path,
                                      platform::DWORD max_width, platform::DWORD max_height,
                                      platform::HBITMAP* bitmap) {
  if (!factory || !bitmap) {
    return platform::E_INVALIDARG;
  }
  *bitmap = platform::HBITMAP();
  platform::RefPtr<platform::IImage> image;
  RETURN_IF_FAILED(factory->CreateImageFromFile(path, image.Put()));
  platform::ImageInfo info;
  RETURN_IF_FAILED(image->GetImageInfo(&info));
  if (info.width == 0 || info.height == 0) {
    return platform::E_FAIL;
  }
  // Only the fitted width and height are used below; the position is ignored, and the margin of 0
  // plays no part in a centred fit.
  FittedRect fitted;
  RETURN_IF_FAILED(
      FitRect(ImageSize{info.width, info.height}, max_width, max_height, 0, FitPlacement::kCentred, &fitted));
  // A target of 0 would ask the factory for the picture's own size.
  if (fitted.width <= 0 || fitted.height <= 0) {
    // A very flat picture ends here: 1000 x 1 in a box 100 wide gets a height of 1 * 100 / 1000 =
    // 0.
    return platform::E_FAIL;
  }
  const auto width = static_cast<UINT>(fitted.width);
  const auto height = static_cast<UINT>(fitted.height);
  platform::RefPtr<platform::IBitmapImage> decoded;
  RETURN_IF_FAILED(DecodeAtSize(factory, image.Get(), width, height, &decoded));
  return LockedBitmap(decoded.Get(), width, height, bitmap);
}

}  // namespace home
