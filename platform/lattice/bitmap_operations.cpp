/*
 * Blurs a bitmap in place, or makes a scaled copy of one, for callers that hold bitmap handles.
 * The blur works directly on the stored bytes, while scaling draws a premultiplied picture through
 * pixman into a buffer that becomes a new 32-bit bitmap. The blur reports failure by its result,
 * the scaling by an empty handle and the last error.
 */
#include <vector>

#include "platform/base/last_error.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_object.h"
#include "platform/lattice/blur.h"
#include "platform/lattice/lattice.h"
#include "platform/lattice/picture.h"
#include "platform/lattice/scaled_picture.h"

namespace platform {
namespace {

constexpr UINT kBitsPerPixel = 32;

}  // namespace

HRESULT LatticeBlurBitmap(LatticeBlurMode mode, HBITMAP bitmap, LONG radius) {
  const std::shared_ptr<BitmapObject> object = FindBitmap(bitmap);
  if (!object) {
    return E_HANDLE;
  }
  // Only storage with whole bytes for 3 or 4 channels passes: 16 bits would give 2 and is refused.
  // A fourth channel is blurred like the others.
  const int channels = object->StorageBitsPerPixel() / 8;
  if (channels != 3 && channels != 4) {
    return E_INVALIDARG;
  }
  lattice::BoxBlur(object->Bits(), object->Width(), object->Height(), object->Stride(), channels, radius,
                   mode == LatticeBlurMode::kGaussian ? lattice::kGaussianBlurPasses : lattice::kBoxBlurPasses);
  object->NoteWritten();
  return S_OK;
}

HBITMAP LatticeScaleBitmap(LONG width, LONG height, HBITMAP bitmap) {
  std::shared_ptr<const lattice::Picture> picture;
  if (Failed(lattice::PictureFromBitmap(bitmap, &picture))) {
    SetLastError(ERROR_INVALID_HANDLE);
    return HBITMAP();
  }
  // Checked before the buffer is sized and the row length `width * 4` is computed from these
  // numbers.
  if (width <= 0 || height <= 0 || width > kMaxBitmapDimension || height > kMaxBitmapDimension) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HBITMAP();
  }
  // Scaled premultiplied, so that transparent pixels lend no colour, then back to straight alpha.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // The image draws straight into the vector's memory, so the vector must neither move nor be
  // resized while the image exists.
  const PixmanImage target(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * 4));
  lattice::StretchTransform(picture->image.Get(), width, height, false);
  pixman_image_composite32(PIXMAN_OP_SRC, picture->image.Get(), nullptr, target.Get(), 0, 0, 0, 0, 0, 0, width, height);
  // The transform sits on the picture's own image, so left in place it would also scale whatever
  // is drawn from that picture next.
  lattice::ResetTransform(picture->image.Get());
  lattice::UnpremultiplyPixels(pixels);
  return CreateBitmap(width, height, 1, kBitsPerPixel, pixels.data());
}

}  // namespace platform
