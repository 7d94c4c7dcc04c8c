#include "home/plugins/music/album_art.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "include/media/media_records.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"

namespace home {
namespace {

bool IsSupportedDepth(platform::WORD bits) {
  constexpr platform::WORD kDepths[] = {16, 24, 32};
  for (const platform::WORD depth : kDepths) {
    if (bits == depth) {
      return true;
    }
  }
  return false;
}

bool IsSupportedCompression(platform::DWORD compression) {
  return compression == platform::BI_RGB || compression == platform::BI_BITFIELDS ||
         compression == platform::BI_ALPHABITFIELDS;
}

// The bytes of pixels the header describes; 0 when it describes no bitmap we take.
std::uint64_t RequiredPixelBytes(const platform::BITMAPINFOHEADER& header) {
  const std::int64_t height = std::llabs(static_cast<std::int64_t>(header.biHeight));
  if (header.biWidth <= 0 || header.biWidth > kMaxAlbumArtSide || height == 0 || height > kMaxAlbumArtSide ||
      header.biPlanes != 1 || !IsSupportedDepth(header.biBitCount) || !IsSupportedCompression(header.biCompression)) {
    return 0;
  }
  const auto stride = static_cast<std::uint64_t>(platform::DibRowBytes(header.biWidth, header.biBitCount));
  return stride * static_cast<std::uint64_t>(height);
}

}  // namespace

framework::ScopedBitmap CreateAlbumArtBitmap(std::span<const std::byte> block) {
  if (block.size() < media::kAlbumArtOverhead) {
    return {};
  }
  media::AlbumArtBlockHead head;
  std::memcpy(&head, block.data(), sizeof(head));
  const platform::BITMAPINFOHEADER& header = head.description.dsBmih;
  const std::uint64_t image_size = header.biSizeImage;
  if (head.length != block.size() || head.length != image_size + media::kAlbumArtOverhead) {
    return {};
  }
  const std::uint64_t required = RequiredPixelBytes(header);
  if (required == 0 || image_size < required) {
    return {};
  }
  platform::BITMAPINFO info;
  info.bmiHeader = header;
  info.bmiHeader.biSize = sizeof(platform::BITMAPINFOHEADER);
  info.bmiHeader.biHeight = -std::abs(header.biHeight);
  info.bmiHeader.biClrUsed = 0;
  info.bmiHeader.biClrImportant = 0;
  if (header.biCompression != platform::BI_RGB) {
    info.bmiColorMasks = head.description.dsBitfields;
  }
  framework::ScopedMemoryDc context(platform::CreateCompatibleDC(platform::HDC()));
  if (!context) {
    return {};
  }
  void* bits = nullptr;
  framework::ScopedBitmap bitmap(
      platform::CreateDIBSection(context.Get(), info, platform::DIB_RGB_COLORS, &bits, platform::HANDLE(), 0));
  if (!bitmap || !bits) {
    return {};
  }
  std::memcpy(bits, block.data() + sizeof(head), static_cast<std::size_t>(required));
  return bitmap;
}

}  // namespace home
