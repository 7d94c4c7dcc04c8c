#pragma once

// Small encoded pictures for the imaging tests, made by the decoder library's own writers (GIF, which
// it cannot write, is spelled out byte by byte).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform {

// A `width` x `height` picture whose pixel (x, y) is red x * 40, green y * 40, blue 200 and, with
// alpha, alpha 255 - x * 40.
std::vector<BYTE> EncodePicture(const char* format, int width, int height, bool alpha);

// A 2 x 1 GIF: a transparent pixel, then a black one.
std::vector<BYTE> TwoPixelGif();

// A picture of `format` ("png", "jpeg", "gif", "bmp" or "ico") whose header declares `width` x `height`
// and that holds next to no pixels. Its blocks are whole, so only its size can have it refused. The ICO
// directory claims 16 x 16 while the bitmap inside it declares the size.
std::vector<BYTE> PictureDeclaring(std::string_view format, std::uint32_t width, std::uint32_t height);

// A GIF with a logical screen of one size and a first frame of another, all but its corner pixel left
// to the background.
std::vector<BYTE> GifWithFrame(std::uint32_t screen_width, std::uint32_t screen_height, std::uint32_t frame_width,
                               std::uint32_t frame_height);

}  // namespace platform
