/*
 * Serves pictures that are still encoded and bitmaps that are already decoded. A PictureImage
 * pairs shared encoded bytes with a target size, so a thumbnail is a second object over the same
 * bytes and no pixels are produced here. A DecodedBitmap owns its rows and lends them out through
 * LockBits, one lock at a time, until UnlockBits gets the same pointer back.
 */
#include "platform/imaging/picture_image.h"

#include <algorithm>
#include <climits>

namespace platform {
namespace {

// The picture's size fitted into a square of `side`, keeping its shape, at least one pixel a side.
SIZE FitInto(const PictureHeader& header, UINT side) {
  // The tighter side decides: 400 x 200 into a side of 100 gives min(0.25, 0.5) = 0.25, so 100 x
  // 50. The divisions need a header without zero sides, which ReadPictureHeader ensures.
  const double scale = std::min(static_cast<double>(side) / header.width, static_cast<double>(side) / header.height);
  if (scale >= 1.0) {
    return SIZE{static_cast<LONG>(header.width), static_cast<LONG>(header.height)};
  }
  // The products are truncated, so a thin picture could lose a side: 1000 x 2 at scale 0.1 has a
  // height of 0.2, which becomes 0 and is raised to 1.
  return SIZE{std::max(static_cast<LONG>(header.width * scale), LONG{1}),
              std::max(static_cast<LONG>(header.height * scale), LONG{1})};
}

}  // namespace

PixelFormatID NaturalFormat(const PictureHeader& header) {
  return header.may_have_alpha ? kPixelFormat32bppArgb : kPixelFormat24bppRgb;
}

PictureImage::PictureImage(std::shared_ptr<const EncodedPicture> picture, SIZE decode_size)
    : picture_(std::move(picture)), decode_size_(decode_size) {}

HRESULT PictureImage::GetImageInfo(ImageInfo* info) {
  if (!info) {
    return E_INVALIDARG;
  }
  *info = ImageInfo{};
  info->pixel_format = NaturalFormat(picture_->header);
  info->width = static_cast<UINT>(decode_size_.cx);
  info->height = static_cast<UINT>(decode_size_.cy);
  info->flags = picture_->header.may_have_alpha ? kImageFlagsHasAlpha : 0;
  return S_OK;
}

HRESULT PictureImage::GetThumbnail(UINT width, UINT height, IImage** thumbnail) {
  if (!thumbnail) {
    return E_INVALIDARG;
  }
  *thumbnail = nullptr;
  // Both zero asks for the default size; a single zero is refused.
  if ((width == 0) != (height == 0)) {
    return E_INVALIDARG;
  }
  // Fitted from the declared size and not from decode_size_, so a thumbnail of a thumbnail gets
  // the same default size as one of the picture itself.
  const SIZE size = width == 0 ? FitInto(picture_->header, kDefaultThumbnailSide)
                               : SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
  if (!FitsDecodeLimits(static_cast<std::uint64_t>(size.cx), static_cast<std::uint64_t>(size.cy))) {
    return E_OUTOFMEMORY;
  }
  *thumbnail = MakeRef<PictureImage>(picture_, size).Detach();
  return S_OK;
}

DecodedBitmap::DecodedBitmap(DecodedRows rows, PixelFormatID format) : rows_(std::move(rows)), format_(format) {}

HRESULT DecodedBitmap::GetSize(SIZE* size) {
  if (!size) {
    return E_INVALIDARG;
  }
  *size = SIZE{static_cast<LONG>(rows_.width), static_cast<LONG>(rows_.height)};
  return S_OK;
}

HRESULT DecodedBitmap::GetPixelFormatID(PixelFormatID* format) {
  if (!format) {
    return E_INVALIDARG;
  }
  *format = format_;
  return S_OK;
}

HRESULT DecodedBitmap::LockBits(const RECT* rect, UINT flags, PixelFormatID format, BitmapData* locked) {
  const RECT whole{0, 0, static_cast<LONG>(rows_.width), static_cast<LONG>(rows_.height)};
  const RECT area = rect ? *rect : whole;
  // The right and bottom edges are exclusive, so they may equal the bitmap's size, and an empty
  // rectangle is refused.
  const bool inside = area.left >= 0 && area.top >= 0 && area.left < area.right && area.top < area.bottom &&
                      area.right <= whole.right && area.bottom <= whole.bottom;
  const bool flags_ok = flags != 0 && (flags & ~(kImageLockModeRead | kImageLockModeWrite)) == 0;
  // There is no conversion: the caller takes the bitmap's own format or leaves the choice open.
  if (!locked || !inside || !flags_ok || (format != kPixelFormatDontCare && format != format_)) {
    return E_INVALIDARG;
  }
  // The mutex is held only during the call. What marks the bitmap as locked between calls is
  // locked_scan0_.
  std::lock_guard lock(mutex_);
  if (locked_scan0_) {
    return E_FAIL;
  }
  // With 24 bits a pixel and a stride of 300, left 10 and top 2 start at byte 2 * 300 + 10 * 3 =
  // 630. The stride handed out stays that of the whole bitmap, so rows of a partial area must be
  // stepped by it.
  BYTE* first = rows_.rows.data() + static_cast<std::ptrdiff_t>(area.top) * rows_.stride +
                static_cast<std::ptrdiff_t>(area.left) * (PixelFormatBits(format_) / CHAR_BIT);
  *locked =
      BitmapData{static_cast<UINT>(RectWidth(area)), static_cast<UINT>(RectHeight(area)), rows_.stride, format_, first};
  locked_scan0_ = first;
  return S_OK;
}

HRESULT DecodedBitmap::UnlockBits(const BitmapData* locked) {
  std::lock_guard lock(mutex_);
  // The start pointer identifies the lock, so an unlock without a lock, or with another lock's
  // data, changes nothing.
  if (!locked || !locked_scan0_ || locked->scan0 != locked_scan0_) {
    return E_INVALIDARG;
  }
  locked_scan0_ = nullptr;
  return S_OK;
}

}  // namespace platform
