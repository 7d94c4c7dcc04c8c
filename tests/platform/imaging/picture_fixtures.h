#pragma once

// Small encoded pictures for the imaging tests, made by the decoder library's own writers (GIF, which
// it cannot write, is spelled out byte by byte).

#include <vector>

#include "platform/base/types.h"

namespace platform {

// A `width` x `height` picture whose pixel (x, y) is red x * 40, green y * 40, blue 200 and, with
// alpha, alpha 255 - x * 40.
std::vector<BYTE> EncodePicture(const char* format, int width, int height, bool alpha);

// A 2 x 1 GIF: a transparent pixel, then a black one.
std::vector<BYTE> TwoPixelGif();

// A PNG whose header declares `width` x `height` and that holds no pixels.
std::vector<BYTE> PngDeclaring(std::uint32_t width, std::uint32_t height);

}  // namespace platform
