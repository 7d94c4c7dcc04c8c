#include "platform/lattice/picture.h"

#include <cstring>

#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap_object.h"
#include "platform/graphics/icon_object.h"
#include "platform/imaging/imaging.h"

namespace platform::lattice {
namespace {

constexpr std::uint32_t kAlphaShift = 24;
constexpr std::uint32_t kOpaqueAlpha = 0xFF;

std::shared_ptr<Picture> NewPicture(LONG width, LONG height) {
  auto picture = std::make_shared<Picture>();
  picture->width = width;
  picture->height = height;
  picture->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  return picture;
}

void Finish(Picture& picture) {
  picture.opaque = PremultiplyPixels(picture.pixels);
  picture.image = PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, picture.width, picture.height,
                                                       picture.pixels.data(), picture.width * 4));
}

// Rows of 24-bit blue, green, red or 32-bit straight blue, green, red, alpha into the picture.
void CopyRows(const BYTE* rows, LONG stride, UINT bits_per_pixel, Picture& picture) {
  for (LONG y = 0; y < picture.height; ++y) {
    const BYTE* row = rows + static_cast<std::ptrdiff_t>(y) * stride;
    std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width);
    for (LONG x = 0; x < picture.width; ++x) {
      if (bits_per_pixel == 32) {
        std::memcpy(&out[x], row + static_cast<std::ptrdiff_t>(x) * 4, sizeof(std::uint32_t));
      } else {
        const BYTE* pixel = row + static_cast<std::ptrdiff_t>(x) * 3;
        out[x] = (kOpaqueAlpha << kAlphaShift) | (static_cast<std::uint32_t>(pixel[2]) << 16) |
                 (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0];
      }
    }
  }
}

HRESULT Decode(IImagingFactory& factory, IImage& image, std::shared_ptr<const Picture>* out) {
  RefPtr<IBitmapImage> bitmap;
  RETURN_IF_FAILED(
      factory.CreateBitmapFromImage(&image, 0, 0, kPixelFormatDontCare, InterpolationHint::kDefault, bitmap.Put()));
  BitmapData locked;
  RETURN_IF_FAILED(bitmap->LockBits(nullptr, kImageLockModeRead, kPixelFormatDontCare, &locked));
  const UINT bits = PixelFormatBits(locked.pixel_format);
  HRESULT result = E_FAIL;
  if ((bits == 24 || bits == 32) && locked.width > 0 && locked.height > 0) {
    auto picture = NewPicture(static_cast<LONG>(locked.width), static_cast<LONG>(locked.height));
    CopyRows(static_cast<const BYTE*>(locked.scan0), locked.stride, bits, *picture);
    Finish(*picture);
    *out = std::move(picture);
    result = S_OK;
  }
  bitmap->UnlockBits(&locked);
  return result;
}

// Copies the bitmap's pixels; opaque formats gain alpha 255, 32-bit pixels keep their straight alpha
// until Finish multiplies it in.
HRESULT PictureFromBitmapObject(const BitmapObject& bitmap, std::shared_ptr<const Picture>* picture) {
  auto copy = NewPicture(bitmap.Width(), bitmap.Height());
  PixmanImage target(
      pixman_image_create_bits(PIXMAN_a8r8g8b8, copy->width, copy->height, copy->pixels.data(), copy->width * 4));
  if (!target) {
    return E_OUTOFMEMORY;
  }
  pixman_image_composite32(PIXMAN_OP_SRC, bitmap.Image(), nullptr, target.Get(), 0, 0, 0, 0, 0, 0, copy->width,
                           copy->height);
  target = PixmanImage();
  Finish(*copy);
  *picture = std::move(copy);
  return S_OK;
}

}  // namespace

bool PremultiplyPixels(std::span<std::uint32_t> pixels) {
  bool opaque = true;
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> kAlphaShift;
    if (alpha == kOpaqueAlpha) {
      continue;
    }
    opaque = false;
    const auto scale = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    pixel = (alpha << kAlphaShift) | (scale((pixel >> 16) & 0xFF) << 16) | (scale((pixel >> 8) & 0xFF) << 8) |
            scale(pixel & 0xFF);
  }
  return opaque;
}

void UnpremultiplyPixels(std::span<std::uint32_t> pixels) {
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> kAlphaShift;
    if (alpha == kOpaqueAlpha || alpha == 0) {
      continue;
    }
    const auto scale = [alpha](std::uint32_t channel) {
      return std::min<std::uint32_t>((channel * 255 + alpha / 2) / alpha, 255);
    };
    pixel = (alpha << kAlphaShift) | (scale((pixel >> 16) & 0xFF) << 16) | (scale((pixel >> 8) & 0xFF) << 8) |
            scale(pixel & 0xFF);
  }
}

bool AllOpaque(pixman_image_t* image) {
  const pixman_format_code_t format = pixman_image_get_format(image);
  if (PIXMAN_FORMAT_A(format) == 0) {
    return true;
  }
  if (format != PIXMAN_a8r8g8b8) {
    return false;
  }
  const int width = pixman_image_get_width(image);
  const int height = pixman_image_get_height(image);
  const int stride = pixman_image_get_stride(image);
  const auto* rows = reinterpret_cast<const BYTE*>(pixman_image_get_data(image));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> kAlphaShift) != kOpaqueAlpha) {
        return false;
      }
    }
  }
  return true;
}

HRESULT PictureFromFile(std::u16string_view path, std::shared_ptr<const Picture>* picture) {
  RefPtr<IImagingFactory> factory;
  RETURN_IF_FAILED(CreateImagingFactory(factory.Put()));
  RefPtr<IImage> image;
  RETURN_IF_FAILED(factory->CreateImageFromFile(path, image.Put()));
  return Decode(*factory, *image, picture);
}

HRESULT PictureFromEncoded(std::span<const BYTE> bytes, std::shared_ptr<const Picture>* picture) {
  RefPtr<IImagingFactory> factory;
  RETURN_IF_FAILED(CreateImagingFactory(factory.Put()));
  RefPtr<IImage> image;
  RETURN_IF_FAILED(factory->CreateImageFromBuffer(bytes, BufferDisposalFlag::kNone, image.Put()));
  return Decode(*factory, *image, picture);
}

HRESULT PictureFromBitmap(HBITMAP handle, std::shared_ptr<const Picture>* picture) {
  const std::shared_ptr<BitmapObject> bitmap = FindBitmap(handle);
  if (!bitmap) {
    return E_HANDLE;
  }
  return PictureFromBitmapObject(*bitmap, picture);
}

HRESULT PictureFromIcon(HICON icon, std::shared_ptr<const Picture>* picture) {
  const std::shared_ptr<const BitmapObject> bitmap = FindIcon(icon);
  if (!bitmap) {
    return E_HANDLE;
  }
  return PictureFromBitmapObject(*bitmap, picture);
}

}  // namespace platform::lattice
