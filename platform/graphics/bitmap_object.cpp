/*
 * Allocates the pixel memory of a bitmap, wraps it in a pixman image and keeps live bitmaps in one
 * handle table. The image points into the object's own storage, so the two are made and released
 * together. Handles map to shared pointers, so a bitmap removed from the table lives on while
 * someone still holds it.
 */
#include "platform/graphics/bitmap_object.h"

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/graphics/bitmap_info.h"

namespace platform {
namespace {

HandleTable<HBITMAP, BitmapObject>& Bitmaps() {
  static HandleTable<HBITMAP, BitmapObject> bitmaps;
  return bitmaps;
}

}  // namespace

pixman_format_code_t PixmanFormatOf(PixelKind pixels) {
  switch (pixels) {
    case PixelKind::kRgb555:
      return PIXMAN_x1r5g5b5;
    case PixelKind::kRgb565:
      return PIXMAN_r5g6b5;
    // pixman names channels from the highest bits down, so on a little-endian host this is blue,
    // green, red in memory.
    case PixelKind::kBgr24:
      return PIXMAN_r8g8b8;
    case PixelKind::kBgra32:
      break;
  }
  return PIXMAN_a8r8g8b8;
}

WORD StorageBitsOf(PixelKind pixels) {
  switch (pixels) {
    case PixelKind::kRgb555:
    case PixelKind::kRgb565:
      return 16;
    case PixelKind::kBgr24:
      return 24;
    case PixelKind::kBgra32:
      break;
  }
  return 32;
}

std::shared_ptr<BitmapObject> BitmapObject::Create(LONG width, LONG height, PixelKind pixels, BitmapKind kind,
                                                   WORD reported_bits_per_pixel) {
  if (width <= 0 || height <= 0 || width > kMaxBitmapDimension || height > kMaxBitmapDimension) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const LONG stride = DibRowBytes(width, StorageBitsOf(pixels));
  // Both sides may be in range and the product still too big: 16384 x 16384 at 32 bits needs 1 GiB
  // against the limit of 256 MiB.
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  if (bytes > kMaxBitmapBytes) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::shared_ptr<BitmapObject> bitmap(new BitmapObject());
  bitmap->width_ = width;
  bitmap->height_ = height;
  bitmap->pixels_ = pixels;
  bitmap->kind_ = kind;
  bitmap->reported_bits_per_pixel_ = reported_bits_per_pixel;
  bitmap->stride_ = stride;
  // The stride is a multiple of 4, so the division is exact. The storage must have its final size
  // before the image takes its address.
  bitmap->storage_.assign(bytes / sizeof(std::uint32_t), 0);
  bitmap->image_ = pixman_image_create_bits(PixmanFormatOf(pixels), width, height, bitmap->storage_.data(), stride);
  if (!bitmap->image_) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return bitmap;
}

BitmapObject::~BitmapObject() {
  if (image_) {
    // Runs before the members are destroyed, so the image goes before the pixels it points to.
    pixman_image_unref(image_);
  }
}

WORD BitmapObject::StorageBitsPerPixel() const {
  return StorageBitsOf(pixels_);
}

HBITMAP AddBitmap(std::shared_ptr<BitmapObject> bitmap) {
  return Bitmaps().Add(std::move(bitmap));
}

std::shared_ptr<BitmapObject> FindBitmap(HBITMAP bitmap) {
  return Bitmaps().Find(bitmap);
}

std::shared_ptr<BitmapObject> RemoveBitmap(HBITMAP bitmap) {
  return Bitmaps().Remove(bitmap);
}

}  // namespace platform
