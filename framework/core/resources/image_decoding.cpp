/*
 * Turns picture files or already opened images into bitmaps through the platform's imaging factory
 * and shell conversion. The file path opens the image and hands it on to the image path, which
 * reads the picture's size, derives the target size from box and mode, and has the bitmap made.
 * The surface flags only choose the colour usage of the bitmaps, here and for empty sections
 * alike. Nothing is kept between calls.
 */
#include "framework/core/resources/image_decoding.h"

#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap_info.h"
#include "platform/shell/image_bitmap.h"

namespace framework {
namespace {

// Only the one bit is looked at: flags 0x21 contain 0x20 and give display-surface usage, flags
// 0x1F do not and give plain RGB colours.
platform::UINT DibUsage(platform::DWORD surface_flags) {
  return (surface_flags & kSurfaceDisplayBitmapsFlag) != 0 ? platform::kDibUsageDisplaySurface
                                                           : platform::DIB_RGB_COLORS;
}

// The box is also the answer when the scaled size cannot be computed, so a scaling failure
// stretches the picture to the box instead of failing the decode.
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
  // The size is read before any bitmap is made, and a picture with a zero side is turned away
  // before it enters the scaling.
  RETURN_IF_FAILED(image->GetImageInfo(&info));
  if (info.width == 0 || info.height == 0) {
    return platform::E_FAIL;
  }
  const platform::SIZE picture{static_cast<platform::LONG>(info.width), static_cast<platform::LONG>(info.height)};
  const platform::SIZE target = TargetSize(box, mode, picture);
  // The shell reads 0 x 0 as the picture's own size; an empty box has no bitmap.
  if (target.cx <= 0 || target.cy <= 0) {
    return platform::E_INVALIDARG;
  }
  return platform::CreateBitmapFromDecodedImage(factory, image, target, DibUsage(surface_flags), bitmap);
}

platform::HRESULT CreateDibSection(platform::HDC context, platform::LONG width, platform::LONG height,
                                   platform::WORD bits_per_pixel, platform::DWORD surface_flags,
                                   platform::HBITMAP* bitmap) {
  // The depth is passed on unchecked; the platform call is the one that judges it.
  return platform::CreateTopDownSection(context, width, height, bits_per_pixel, DibUsage(surface_flags), bitmap);
}

}  // namespace framework
