#pragma once

// What the first bytes of an encoded picture declare, read without decoding: which of the five formats
// it is, its size, and whether it can be transparent.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/types.h"

namespace platform {

enum class PictureFormat { kPng, kJpeg, kGif, kBmp, kIco };

struct PictureHeader {
  PictureFormat format = PictureFormat::kPng;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool may_have_alpha = false;
  // The widest and the highest any frame declares: a GIF's frames may be larger than its screen, and the
  // decoder makes room for each whole frame in turn. The picture's own size for the other formats.
  std::uint32_t frame_width = 0;
  std::uint32_t frame_height = 0;
  // Whether the bytes reach the end that the format's own structure gives. The decoder accepts some
  // pictures cut short (filling in what is missing); these are refused instead.
  bool complete = false;
};

// Nothing for bytes that are none of the five formats, or whose header is cut short or declares a side
// of 0.
std::optional<PictureHeader> ReadPictureHeader(std::span<const BYTE> bytes);

// The decoder's name for the format.
const char* DecoderName(PictureFormat format);

}  // namespace platform
