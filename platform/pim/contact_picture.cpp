/*
 * Reads a picture from a stream into memory, decodes it and makes a bitmap that fits the caller's
 * box with its proportions kept. Reading stops at a size limit, and a picture smaller than the box
 * is not enlarged.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap_info.h"
#include "platform/imaging/imaging.h"
#include "platform/pim/pim.h"
#include "platform/shell/image_bitmap.h"

namespace platform {
namespace {

constexpr std::size_t kReadChunk = 4096;
// A contact's picture is a photo: larger files are not pictures this store keeps.
constexpr std::size_t kLargestPicture = std::size_t{16} * 1024 * 1024;

HRESULT ReadAll(IStream* stream, std::vector<BYTE>* bytes) {
  std::array<BYTE, kReadChunk> chunk{};
  for (;;) {
    std::size_t read = 0;
    const HRESULT result = stream->Read(chunk, &read);
    RETURN_IF_FAILED(result);
    bytes->insert(bytes->end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
    // Tested after each chunk is added, so the buffer passes the limit by at most one chunk;
    // exactly 16 MiB is still accepted.
    if (bytes->size() > kLargestPicture) {
      return E_OUTOFMEMORY;
    }
    // A short read does not end the loop. S_FALSE counts as success, so the bytes that came with
    // it have already been kept.
    if (result == S_FALSE || read == 0) {
      return S_OK;
    }
  }
}

// The largest size of the picture's proportions within the box; a smaller picture keeps its size.
SIZE FitInside(UINT width, UINT height, UINT box_width, UINT box_height) {
  if (width <= box_width && height <= box_height) {
    return {static_cast<LONG>(width), static_cast<LONG>(height)};
  }
  // The tighter side decides: 800x600 in a 100x100 box scales by 0.125 to 100x75.
  const double scale = std::min(static_cast<double>(box_width) / width, static_cast<double>(box_height) / height);
  // Sizes are cut to whole pixels, so a thin picture could lose a side: 1000x2 in that box would
  // be 100x0 without the minimum of 1.
  return {std::max<LONG>(1, static_cast<LONG>(width * scale)), std::max<LONG>(1, static_cast<LONG>(height * scale))};
}

}  // namespace

HRESULT DecodeContactPicture(IStream* stream, UINT width, UINT height, HBITMAP* bitmap) {
  if (bitmap) {
    *bitmap = HBITMAP();
  }
  if (!stream || !bitmap || width == 0 || height == 0) {
    return E_INVALIDARG;
  }
  std::vector<BYTE> bytes;
  RETURN_IF_FAILED(ReadAll(stream, &bytes));
  RefPtr<IImagingFactory> factory;
  RETURN_IF_FAILED(CreateImagingFactory(factory.Put()));
  RefPtr<IImage> image;
  RETURN_IF_FAILED(factory->CreateImageFromBuffer(bytes, BufferDisposalFlag::kNone, image.Put()));
  ImageInfo info;
  RETURN_IF_FAILED(image->GetImageInfo(&info));
  // FitInside divides by these sizes, and an empty side could also pass as already fitting.
  if (info.width == 0 || info.height == 0) {
    return E_FAIL;
  }
  return CreateBitmapFromDecodedImage(factory.Get(), image.Get(), FitInside(info.width, info.height, width, height),
                                      DIB_RGB_COLORS, bitmap);
}

}  // namespace platform
