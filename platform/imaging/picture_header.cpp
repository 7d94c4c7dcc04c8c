/*
 * Recognises a picture by its leading bytes, reads its size and possible transparency, and checks
 * that the data is whole, without decoding pixels. ReadPictureHeader drives it: ReadAny picks the
 * reader for the format, then IsComplete runs the matching structural check and stores the answer
 * in the header. The completeness checks rely on lengths the readers have already verified, so
 * they must run after them and on the same bytes. An incomplete picture still yields a header;
 * DecodePicture is what turns it away.
 */
#include "platform/imaging/picture_header.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

constexpr std::array<BYTE, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngChunkHeader = 8;
constexpr std::size_t kPngChunkTrailer = 4;
constexpr BYTE kPngGreyAlpha = 4;
constexpr BYTE kPngColourAlpha = 6;
// 8 bytes of signature, 8 of chunk header, 4 each of width and height and 1 of bit depth come
// before it.
constexpr std::size_t kPngColourTypeOffset = 25;

constexpr BYTE kJpegMarker = 0xFF;
constexpr BYTE kJpegStartOfImage = 0xD8;
constexpr BYTE kJpegStartOfScan = 0xDA;
constexpr BYTE kJpegEndOfImage = 0xD9;
constexpr BYTE kJpegFirstFrame = 0xC0;
constexpr BYTE kJpegLastFrame = 0xCF;
constexpr BYTE kJpegHuffmanTable = 0xC4;
constexpr BYTE kJpegArithmeticExtension = 0xC8;
constexpr BYTE kJpegArithmeticTable = 0xCC;

constexpr std::size_t kGifHeader = 10;
constexpr BYTE kGifExtension = 0x21;
constexpr BYTE kGifImage = 0x2C;
constexpr BYTE kGifTrailer = 0x3B;
constexpr std::size_t kBmpCoreHeader = 12;
constexpr std::size_t kBmpFileHeader = 14;
constexpr WORD kBmpAlphaBits = 32;
constexpr std::size_t kIcoHeader = 6;
constexpr std::size_t kIcoEntry = 16;
constexpr std::uint32_t kIcoFullSide = 256;

// This and the three readers below do no bounds checks; the caller must have made sure that the
// bytes exist.
std::uint32_t Big32(std::span<const BYTE> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         bytes[at + 3];
}
std::uint32_t Big16(std::span<const BYTE> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 8) | bytes[at + 1];
}
std::uint32_t Little16(std::span<const BYTE> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | (std::uint32_t{bytes[at + 1]} << 8);
}
std::uint32_t Little32(std::span<const BYTE> bytes, std::size_t at) {
  return Little16(bytes, at) | (Little16(bytes, at + 2) << 16);
}
// A BMP stores a negative height for top-down rows: 0xFFFFFF38 (-200) becomes 200. Negating the
// unsigned word avoids signed overflow, so 0x80000000 simply stays as it is.
std::uint32_t Magnitude(std::uint32_t word) {
  const auto value = static_cast<std::int32_t>(word);
  return value < 0 ? 0u - word : word;
}
bool Starts(std::span<const BYTE> bytes, std::string_view text) {
  return bytes.size() >= text.size() && std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

std::optional<PictureHeader> ReadPng(std::span<const BYTE> bytes) {
  constexpr std::size_t kIhdrEnd = kPngSignature.size() + kPngChunkHeader + 13;
  // The first 29 bytes must be present, which covers the fixed offsets read below. The chunk type
  // sits at 12, after the 4-byte length.
  if (bytes.size() < kIhdrEnd || !Starts(bytes.subspan(kPngSignature.size() + 4), "IHDR")) {
    return std::nullopt;
  }
  PictureHeader header{PictureFormat::kPng, Big32(bytes, 16), Big32(bytes, 20), false};
  const BYTE colour = bytes[kPngColourTypeOffset];
  header.may_have_alpha = colour == kPngGreyAlpha || colour == kPngColourAlpha;
  // A transparency chunk before the image data makes a paletted or opaque-type picture transparent.
  std::size_t at = kPngSignature.size();
  while (!header.may_have_alpha && at + kPngChunkHeader <= bytes.size()) {
    const std::uint32_t length = Big32(bytes, at);
    const auto type = bytes.subspan(at + 4, 4);
    if (Starts(type, "IDAT")) {
      break;
    }
    header.may_have_alpha = Starts(type, "tRNS");
    // A chunk longer than the whole input cannot be stepped over, so the search ends with the
    // answer found so far.
    if (length > bytes.size()) {
      break;
    }
    // The IHDR chunk at 8 with length 13 leads to 8 + 8 + 13 + 4 = 33, where the next chunk
    // starts.
    at += kPngChunkHeader + length + kPngChunkTrailer;
  }
  return header;
}

bool IsJpegFrame(BYTE marker) {
  // The range C0 to CF holds the frame headers, but also three markers that carry no picture size;
  // those are left out.
  return marker >= kJpegFirstFrame && marker <= kJpegLastFrame && marker != kJpegHuffmanTable &&
         marker != kJpegArithmeticExtension && marker != kJpegArithmeticTable;
}

std::optional<PictureHeader> ReadJpeg(std::span<const BYTE> bytes) {
  // Starts after the start-of-image marker that ReadAny has matched.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != kJpegMarker) {
      return std::nullopt;
    }
    const BYTE marker = bytes[at + 1];
    if (marker == kJpegMarker) {
      ++at;  // fill byte
      continue;
    }
    const std::uint32_t length = Big16(bytes, at + 2);
    if (IsJpegFrame(marker)) {
      if (at + 9 > bytes.size()) {
        return std::nullopt;
      }
      // After the marker, the length and a precision byte comes the height at 5, then the width at
      // 7.
      return PictureHeader{PictureFormat::kJpeg, Big16(bytes, at + 7), Big16(bytes, at + 5), false};
    }
    // The size must come before the first scan. The length counts its own two bytes, so a smaller
    // value is malformed.
    if (marker == kJpegStartOfScan || length < 2) {
      return std::nullopt;
    }
    // A segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<PictureHeader> ReadGif(std::span<const BYTE> bytes) {
  if (bytes.size() < kGifHeader) {
    return std::nullopt;
  }
  // This is the screen size, not a frame's. Transparency is declared per frame further on, so it
  // is assumed possible for every GIF.
  return PictureHeader{PictureFormat::kGif, Little16(bytes, 6), Little16(bytes, 8), true};
}

std::optional<PictureHeader> ReadBmp(std::span<const BYTE> bytes) {
  if (bytes.size() < kBmpFileHeader + kBmpCoreHeader) {
    return std::nullopt;
  }
  const std::uint32_t info_size = Little32(bytes, kBmpFileHeader);
  // The 12-byte core header holds 16-bit sides at 18 and 20. The other headers are read with
  // 32-bit sides at 18 and 22 and the bit count at 28.
  if (info_size == kBmpCoreHeader) {
    return PictureHeader{PictureFormat::kBmp, Little16(bytes, 18), Little16(bytes, 20), false};
  }
  constexpr std::size_t kBitCountEnd = 30;
  if (bytes.size() < kBitCountEnd) {
    return std::nullopt;
  }
  return PictureHeader{PictureFormat::kBmp, Magnitude(Little32(bytes, 18)), Magnitude(Little32(bytes, 22)),
                       Little16(bytes, 28) == kBmpAlphaBits};
}

std::optional<PictureHeader> ReadIco(std::span<const BYTE> bytes) {
  const std::uint32_t count = bytes.size() >= kIcoHeader ? Little16(bytes, 4) : 0;
  // The whole directory must be present, so the loop below and IcoComplete can read every entry
  // without further checks.
  if (count == 0 || bytes.size() < kIcoHeader + count * kIcoEntry) {
    return std::nullopt;
  }
  PictureHeader header{PictureFormat::kIco, 0, 0, true};
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = kIcoHeader + i * kIcoEntry;
    // A side byte cannot hold 256, so ICO files write it as 0.
    const std::uint32_t width = bytes[entry] == 0 ? kIcoFullSide : bytes[entry];
    const std::uint32_t height = bytes[entry + 1] == 0 ? kIcoFullSide : bytes[entry + 1];
    // The picture's size is that of its largest entry by area. The first entry always beats the
    // initial 0 x 0, and among equal areas the earlier one stays.
    if (width * height > header.width * header.height) {
      header.width = width;
      header.height = height;
    }
  }
  return header;
}

// The chunks run to an end chunk, each one whole.
bool PngComplete(std::span<const BYTE> bytes) {
  std::size_t at = kPngSignature.size();
  while (at + kPngChunkHeader <= bytes.size()) {
    // The sum is done in 64 bits, because a chunk length near 4 GiB could wrap a 32-bit offset
    // back into the file.
    const std::uint64_t end = std::uint64_t{at} + kPngChunkHeader + Big32(bytes, at) + kPngChunkTrailer;
    if (end > bytes.size()) {
      return false;
    }
    // Bytes after the end chunk are ignored. Checksums are stepped over, not verified.
    if (Starts(bytes.subspan(at + 4), "IEND")) {
      return true;
    }
    at = static_cast<std::size_t>(end);
  }
  return false;
}

// An end-of-image marker follows the first scan. Inside a scan a 0xFF byte is always followed by 0x00,
// so the marker cannot be mistaken.
bool JpegComplete(std::span<const BYTE> bytes) {
  bool in_scan = false;
  for (std::size_t at = 2; at + 1 < bytes.size(); ++at) {
    if (bytes[at] != kJpegMarker) {
      continue;
    }
    if (bytes[at + 1] == kJpegStartOfScan) {
      in_scan = true;
    } else if (in_scan && bytes[at + 1] == kJpegEndOfImage) {
      return true;
    }
  }
  return false;
}

// Skips a run of sub-blocks (each a length byte and that many bytes, ended by a zero length); returns
// the offset after it, or nothing when the bytes end first.
std::optional<std::size_t> SkipGifSubBlocks(std::span<const BYTE> bytes, std::size_t at) {
  // With 02 AA BB 00 at offset 10, the first step goes to 13 and the zero length there returns 14.
  // A block reaching past the end ends the loop with no result. The returned offset may equal the
  // size, so callers must test it before reading.
  while (at < bytes.size()) {
    const BYTE length = bytes[at];
    at += 1 + std::size_t{length};
    if (length == 0) {
      return at;
    }
  }
  return std::nullopt;
}

// The blocks run to the trailer, each one whole. Notes the largest frame on the way.
bool GifComplete(std::span<const BYTE> bytes, PictureHeader& header) {
  constexpr std::size_t kScreenDescriptorEnd = 13;
  constexpr BYTE kHasTable = 0x80;
  constexpr BYTE kTableSizeBits = 0x07;
  constexpr std::size_t kImageDescriptor = 10;
  constexpr std::size_t kFrameWidthAt = 5;
  constexpr std::size_t kFrameHeightAt = 7;
  const auto table_bytes = [](BYTE flags) {
    // Flags 0x87 mean a table of 256 colours: 3 << 8 = 768 bytes.
    return (flags & kHasTable) != 0 ? std::size_t{3} << ((flags & kTableSizeBits) + 1) : std::size_t{0};
  };
  if (bytes.size() < kScreenDescriptorEnd) {
    return false;
  }
  std::optional<std::size_t> at = kScreenDescriptorEnd + table_bytes(bytes[10]);
  while (at && *at < bytes.size()) {
    switch (bytes[*at]) {
      case kGifTrailer:
        return true;
      case kGifExtension:
        // Skips the introducer and the label byte to reach the first sub-block.
        at = SkipGifSubBlocks(bytes, *at + 2);
        break;
      case kGifImage:
        // The code size byte that follows the 10-byte descriptor has to exist as well.
        if (*at + kImageDescriptor >= bytes.size()) {
          return false;
        }
        // The maximum keeps the larger of screen and frames on each side separately: a 100 x 80
        // screen with a 120 x 60 frame gives 120 x 80. DecodePicture holds this size to its limits
        // too.
        header.frame_width = std::max(header.frame_width, Little16(bytes, *at + kFrameWidthAt));
        header.frame_height = std::max(header.frame_height, Little16(bytes, *at + kFrameHeightAt));
        // The descriptor, its colour table and the code size byte, then the image's sub-blocks.
        at = SkipGifSubBlocks(bytes, *at + kImageDescriptor + table_bytes(bytes[*at + 9]) + 1);
        break;
      default:
        return false;
    }
  }
  // Running out of bytes without meeting the trailer counts as cut short, even when the last block
  // was whole.
  return false;
}

// The rows of an uncompressed picture lie inside the file; compressed ones are left to the decoder.
bool BmpComplete(std::span<const BYTE> bytes, const PictureHeader& header) {
  constexpr std::size_t kBitCountAt = 28;
  constexpr std::size_t kCompressionAt = 30;
  constexpr std::uint32_t kUncompressed = 0;
  constexpr std::uint32_t kBitFields = 3;
  // A core header has no compression field, and a file too short to hold one cannot be judged
  // here, so both pass as complete.
  if (Little32(bytes, kBmpFileHeader) == kBmpCoreHeader || bytes.size() < kCompressionAt + 4) {
    return true;
  }
  const std::uint32_t compression = Little32(bytes, kCompressionAt);
  if (compression != kUncompressed && compression != kBitFields) {
    return true;
  }
  // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words, so 12
  // bytes.
  const std::uint64_t row = ((std::uint64_t{header.width} * Little16(bytes, kBitCountAt) + 31) / 32) * 4;
  // The 32-bit value at offset 10 is where the file says its pixel data starts.
  return std::uint64_t{Little32(bytes, 10)} + row * header.height <= bytes.size();
}

// Every image the directory names lies inside the file.
bool IcoComplete(std::span<const BYTE> bytes) {
  const std::uint32_t count = Little16(bytes, 4);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = kIcoHeader + i * kIcoEntry;
    // An entry holds its data size at 8 and its file offset at 12; adding them in 64 bits keeps
    // large values from wrapping.
    if (std::uint64_t{Little32(bytes, entry + 12)} + Little32(bytes, entry + 8) > bytes.size()) {
      return false;
    }
  }
  return true;
}

// The header is passed as mutable because the GIF check also updates its frame size. ICO breaks
// out to the last return, so the switch needs no default.
bool IsComplete(std::span<const BYTE> bytes, PictureHeader& header) {
  switch (header.format) {
    case PictureFormat::kPng:
      return PngComplete(bytes);
    case PictureFormat::kJpeg:
      return JpegComplete(bytes);
    case PictureFormat::kGif:
      return GifComplete(bytes, header);
    case PictureFormat::kBmp:
      return BmpComplete(bytes, header);
    case PictureFormat::kIco:
      break;
  }
  return IcoComplete(bytes);
}

std::optional<PictureHeader> ReadAny(std::span<const BYTE> bytes) {
  // The content alone decides the format; no file name or extension is consulted.
  if (bytes.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
    return ReadPng(bytes);
  }
  if (bytes.size() >= 3 && bytes[0] == kJpegMarker && bytes[1] == kJpegStartOfImage && bytes[2] == kJpegMarker) {
    return ReadJpeg(bytes);
  }
  if (Starts(bytes, "GIF87a") || Starts(bytes, "GIF89a")) {
    return ReadGif(bytes);
  }
  if (Starts(bytes, "BM")) {
    return ReadBmp(bytes);
  }
  // An ICO starts with a reserved 0 and the type 1, both 16-bit little-endian. Any other type is
  // not recognised.
  if (bytes.size() >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0) {
    return ReadIco(bytes);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const BYTE> bytes) {
  auto header = ReadAny(bytes);
  if (!header || header->width == 0 || header->height == 0) {
    return std::nullopt;
  }
  // The frame size must be set before IsComplete runs: GifComplete only raises it from this
  // starting value, and for the other formats it stays equal to the declared size.
  header->frame_width = header->width;
  header->frame_height = header->height;
  header->complete = IsComplete(bytes, *header);
  return header;
}

// These are gdk-pixbuf's loader type names, so a new format needs one that the library knows. The
// strings are literals and are not freed by the caller.
const char* DecoderName(PictureFormat format) {
  switch (format) {
    case PictureFormat::kPng:
      return "png";
    case PictureFormat::kJpeg:
      return "jpeg";
    case PictureFormat::kGif:
      return "gif";
    case PictureFormat::kBmp:
      return "bmp";
    case PictureFormat::kIco:
      break;
  }
  return "ico";
}

}  // namespace platform
