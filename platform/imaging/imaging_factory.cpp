/*
 * Turns encoded bytes, from a file or from memory, into images, and images into bitmaps. Both
 * creation paths end in MakeImage, which parses the header and stores it with the bytes and the
 * device path; no pixels are decoded there. CreateBitmapFromImage later fetches that stored
 * picture through IPictureSource and runs DecodePicture on it. The device path stays empty for
 * pictures from memory, and this decides whether a failure is noted for a file.
 */
#include <filesystem>
#include <fstream>

#include "platform/base/last_error.h"
#include "platform/files/device_path.h"
#include "platform/files/missing_files.h"
#include "platform/imaging/imaging.h"
#include "platform/imaging/picture_image.h"

namespace platform {
namespace {

// The size is checked before the buffer is allocated, so an oversized file costs no memory.
HRESULT ReadWholeFile(const std::filesystem::path& path, std::vector<BYTE>* bytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // Whatever stops the size query, the file is reported as not found.
  if (error) {
    return FailWith(ERROR_FILE_NOT_FOUND);
  }
  if (size > kMaxEncodedBytes) {
    return FailWith(ERROR_NOT_ENOUGH_MEMORY);
  }
  std::ifstream file(path, std::ios::binary);
  bytes->resize(static_cast<std::size_t>(size));
  // A file that could not be opened, or that has shrunk since its size was taken, fails here,
  // because the read must deliver all `size` bytes.
  if (!file.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size))) {
    return FailWith(ERROR_READ_FAULT);
  }
  return S_OK;
}

// `device_path` names a picture read from a file: a failure to use it is noted for the
// control face, so that a failed start can say which file it was.
HRESULT MakeImage(std::vector<BYTE> bytes, std::u16string device_path, IImage** image) {
  const auto header = ReadPictureHeader(bytes);
  if (!header) {
    if (!device_path.empty()) {
      NoteUnreadableFile(device_path);
    }
    return HRESULT_FROM_WIN32(ERROR_BAD_FORMAT);
  }
  // The picture is held by a shared pointer, so the image refers to the encoded bytes without
  // another copy of them.
  auto picture = std::make_shared<EncodedPicture>(EncodedPicture{std::move(bytes), *header, std::move(device_path)});
  const SIZE size{static_cast<LONG>(header->width), static_cast<LONG>(header->height)};
  *image = MakeRef<PictureImage>(std::move(picture), size).Detach();
  return S_OK;
}

class ImagingFactory final : public ComObject<IImagingFactory> {
 public:
  HRESULT CreateImageFromFile(std::u16string_view device_path, IImage** image) override {
    if (!image) {
      return E_INVALIDARG;
    }
    *image = nullptr;
    const auto path = ResolveDevicePath(device_path, PathAccess::kRead);
    std::vector<BYTE> bytes;
    // When path resolution fails without setting a last error, the fallback code keeps the result
    // a failure; converting ERROR_SUCCESS would give S_OK.
    const HRESULT read =
        path ? ReadWholeFile(*path, &bytes)
             : HRESULT_FROM_WIN32(GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_PATH_NOT_FOUND);
    if (Failed(read)) {
      // Only these two codes count as a missing file; an oversized or unreadable one is returned
      // without this note.
      if (read == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || read == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)) {
        NoteMissingFile(device_path);
      }
      return read;
    }
    return MakeImage(std::move(bytes), std::u16string(device_path), image);
  }

  HRESULT CreateImageFromBuffer(std::span<const BYTE> bytes, BufferDisposalFlag disposal, IImage** image) override {
    if (!image) {
      return E_INVALIDARG;
    }
    *image = nullptr;
    if (disposal != BufferDisposalFlag::kNone || bytes.empty()) {
      return E_INVALIDARG;
    }
    if (bytes.size() > kMaxEncodedBytes) {
      return E_OUTOFMEMORY;
    }
    return MakeImage(std::vector<BYTE>(bytes.begin(), bytes.end()), {}, image);
  }

  HRESULT CreateBitmapFromImage(IImage* image, UINT width, UINT height, PixelFormatID format,
                                InterpolationHint /*hint*/, IBitmapImage** bitmap) override {
    if (!bitmap) {
      return E_INVALIDARG;
    }
    *bitmap = nullptr;
    RefPtr<IPictureSource> source;
    // An image that does not offer IPictureSource was not made here and has no encoded bytes to
    // decode. One zero side alone is refused, since 0 x 0 is the sole way to ask for the default
    // size.
    if (!image || Failed(RefPtr<IImage>(image).As(&source)) || (width == 0) != (height == 0)) {
      return E_INVALIDARG;
    }
    const PictureHeader& header = source->Picture().header;
    if (format == kPixelFormatDontCare) {
      format = NaturalFormat(header);
    }
    if (format != kPixelFormat24bppRgb && format != kPixelFormat32bppArgb) {
      return E_INVALIDARG;
    }
    const SIZE size = width == 0 ? source->DecodeSize() : SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
    DecodedRows rows;
    // Each call decodes the stored bytes afresh, so bitmaps made from one image share no pixels.
    if (const HRESULT decoded = DecodePicture(source->Picture().bytes, header, static_cast<std::uint32_t>(size.cx),
                                              static_cast<std::uint32_t>(size.cy),
                                              format == kPixelFormat32bppArgb ? kBytesWithAlpha : kBytesOpaque, &rows);
        Failed(decoded)) {
      if (!source->Picture().device_path.empty()) {
        NoteUnreadableFile(source->Picture().device_path);
      }
      return decoded;
    }
    *bitmap = MakeRef<DecodedBitmap>(std::move(rows), format).Detach();
    return S_OK;
  }
};

}  // namespace

HRESULT CreateImagingFactory(IImagingFactory** factory) {
  if (!factory) {
    return E_POINTER;
  }
  *factory = MakeRef<ImagingFactory>().Detach();
  return S_OK;
}

}  // namespace platform
