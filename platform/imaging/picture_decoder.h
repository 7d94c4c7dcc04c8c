#pragma once

// Decodes an encoded picture into rows of pixels through gdk-pixbuf, scaling while it decodes. Any
// thread; several at once.

#include <span>
#include <vector>

#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/imaging/picture_header.h"

namespace platform {

// The two row formats: blue, green, red; and blue, green, red, straight alpha.
constexpr std::uint32_t kBytesOpaque = 3;
constexpr std::uint32_t kBytesWithAlpha = 4;

struct DecodedRows {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // kBytesOpaque or kBytesWithAlpha.
  std::uint32_t bytes_per_pixel = 0;
  // Padded to a whole 16-bit word.
  LONG stride = 0;
  std::vector<BYTE> rows;
};

// Decodes `bytes` (whose header is `header`) at `width` x `height` (0 x 0: the declared size) into
// rows of `bytes_per_pixel`. E_OUTOFMEMORY when the declared picture or the target is too large to
// decode (nothing is allocated for it), HRESULT_FROM_WIN32(ERROR_INVALID_DATA) for data the decoder
// cannot read to the end.
HRESULT DecodePicture(std::span<const BYTE> bytes, const PictureHeader& header, std::uint32_t width,
                      std::uint32_t height, std::uint32_t bytes_per_pixel, DecodedRows* decoded);

// Whether a picture of that size may be decoded.
bool FitsDecodeLimits(std::uint64_t width, std::uint64_t height);

}  // namespace platform
