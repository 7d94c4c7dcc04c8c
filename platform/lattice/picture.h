#pragma once

// Pictures that content copies: premultiplied 32-bit pixels in memory of their own, decoded from a file
// or an encoded resource, or copied from a bitmap or an icon of straight alpha. Any thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/graphics/pixman_images.h"

namespace platform::lattice {

struct Picture {
  LONG width = 0;
  LONG height = 0;
  bool opaque = false;
  std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB, rows top-down
  PixmanImage image;
};

HRESULT PictureFromFile(std::u16string_view path, std::shared_ptr<const Picture>* picture);
HRESULT PictureFromEncoded(std::span<const BYTE> bytes, std::shared_ptr<const Picture>* picture);
// Copies the bitmap; 32-bit pixels are taken as straight alpha. E_HANDLE for a dead bitmap.
HRESULT PictureFromBitmap(HBITMAP bitmap, std::shared_ptr<const Picture>* picture);
// Copies the icon's picture of straight alpha. E_HANDLE for a dead icon.
HRESULT PictureFromIcon(HICON icon, std::shared_ptr<const Picture>* picture);

// Premultiplies 0xAARRGGBB pixels in place; returns whether every one is opaque.
bool PremultiplyPixels(std::span<std::uint32_t> pixels);
// Turns premultiplied pixels back into straight alpha.
void UnpremultiplyPixels(std::span<std::uint32_t> pixels);
bool AllOpaque(pixman_image_t* image);

}  // namespace platform::lattice
