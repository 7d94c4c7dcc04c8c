/*
 * Computes the rectangle of a picture in a box, either scaled down to lie inside it or scaled to
 * cover it. The two content functions ask for the picture's size through QuerySize and take the
 * side margins off the box width. FitImageRect then leaves the work to FitRect, while
 * CoverImageRect does its own scaling. The width is made even after scaling, so it can end one
 * pixel above the scaled value.
 */
#include "home/host/util/picture_fit.h"

namespace home {
namespace {

using platform::DWORD;

DWORD RoundUpToEven(DWORD value) {
  return value + value % 2;
}

platform::HRESULT QuerySize(platform::ILatticeImageContent* content, ImageSize* size) {
  platform::LONG width = 0;
  platform::LONG height = 0;
  RETURN_IF_FAILED(content->GetImageSize(&width, &height));
  *size = ImageSize{static_cast<DWORD>(width), static_cast<DWORD>(height)};
  return platform::S_OK;
}

// The picture's size scaled down to fit, unchanged when it fits or has a side of 0.
ImageSize ScaleToFit(ImageSize size, DWORD box_width, DWORD box_height) {
  if ((size.width <= box_width && size.height <= box_height) || size.width == 0 || size.height == 0) {
    return size;
  }
  // Filling the width is tried first. 800 x 600 in 320 x 320 gives 600 * 320 / 800 = 240, which is
  // below 320, so the result is 320 x 240. 600 x 800 in 240 x 240 gives 320, too high, so the
  // height is filled instead: 600 * 240 / 800 = 180, hence 180 x 240.
  const DWORD height_at_box_width = size.height * box_width / size.width;
  if (height_at_box_width < box_height) {
    return ImageSize{box_width, height_at_box_width};
  }
  return ImageSize{size.width * box_height / size.height, box_height};
}

}  // namespace

platform::HRESULT FitRect(ImageSize size, DWORD box_width, DWORD box_height, DWORD bottom_margin,
                          FitPlacement placement, FittedRect* out) {
  const ImageSize scaled = ScaleToFit(size, box_width, box_height);
  const DWORD width = RoundUpToEven(scaled.width);
  const DWORD height = scaled.height;
  out->width = static_cast<platform::LONG>(width);
  out->height = static_cast<platform::LONG>(height);
  // Rounding can push the width past an odd box: 101 becomes 102. The unsigned difference would
  // then wrap to a huge offset, so x is 0.
  out->x = width > box_width ? 0 : static_cast<platform::LONG>((box_width - width) / 2);
  if (placement == FitPlacement::kCentred) {
    out->y = static_cast<platform::LONG>((box_height - height) / 2);
  } else {
    // Signed, so a margin larger than the box gives a negative room and y becomes 0. With a box
    // height of 240 and a margin of 40 the room is 200: a height of 100 gets y = 50, and a height
    // of 220 starts at 0 and reaches into the margin.
    const auto room = static_cast<platform::LONG>(box_height - bottom_margin);
    out->y = static_cast<platform::LONG>(height) <= room ? (room - static_cast<platform::LONG>(height)) / 2 : 0;
  }
  return platform::S_OK;
}

platform::HRESULT FitImageRect(platform::ILatticeImageContent* content, DWORD box_width, DWORD box_height,
                               DWORD left_margin, DWORD right_margin, DWORD bottom_margin, FitPlacement placement,
                               FittedRect* out) {
  *out = FittedRect{};
  if (!content) {
    return platform::E_INVALIDARG;
  }
  ImageSize size;
  RETURN_IF_FAILED(QuerySize(content, &size));
  RETURN_IF_FAILED(FitRect(size, box_width - left_margin - right_margin, box_height, bottom_margin, placement, out));
  // FitRect placed the picture relative to the narrowed box, so the left margin is added back.
  out->x += static_cast<platform::LONG>(left_margin);
  return platform::S_OK;
}

platform::HRESULT CoverImageRect(platform::ILatticeImageContent* content, DWORD box_width, DWORD box_height,
                                 DWORD left_margin, DWORD right_margin, FittedRect* out) {
  if (!content) {
    return platform::E_INVALIDARG;
  }
  ImageSize size;
  RETURN_IF_FAILED(QuerySize(content, &size));
  const DWORD area_width = box_width - left_margin - right_margin;
  ImageSize covered = size;
  if (size.width != 0 && size.height != 0) {
    const DWORD height_at_area_width = size.height * area_width / size.width;
    // The width is filled if the height then reaches the box, else the height is. 400 x 200 over
    // 300 x 300 gives a height of 150, too low, so the size becomes 400 * 300 / 200 = 600 by 300.
    covered = height_at_area_width >= box_height ? ImageSize{area_width, height_at_area_width}
                                                 : ImageSize{size.width * box_height / size.height, box_height};
  }
  *out =
      FittedRect{static_cast<platform::LONG>(left_margin), 0, static_cast<platform::LONG>(RoundUpToEven(covered.width)),
                 static_cast<platform::LONG>(covered.height)};
  return platform::S_OK;
}

}  // namespace home
