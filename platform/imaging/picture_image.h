#pragma once

// The image objects that the factory hands out: a read picture at a size (its own, or a thumbnail's),
// and the decoded bitmap of one.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/imaging/imaging.h"
#include "platform/imaging/picture_decoder.h"
#include "platform/imaging/picture_header.h"

namespace platform {

// The encoded bytes and header of one picture, shared by the picture and its thumbnails. Read-only.
struct EncodedPicture {
  std::vector<BYTE> bytes;
  PictureHeader header;
  // The device file it was read from; empty for a picture given in memory.
  std::u16string device_path;
};

// What the factory needs of its own images; answered only by them.
class IPictureSource : public IUnknown {
 public:
  static constexpr IID kIid{0x5c1a2c33, 0x6f0e, 0x4d8a, {0x9b, 0x27, 0x1e, 0x44, 0x80, 0x3b, 0x5d, 0x10}};

  virtual const EncodedPicture& Picture() const = 0;
  // The size this image decodes to: the declared size or the thumbnail's.
  virtual SIZE DecodeSize() const = 0;

 protected:
  ~IPictureSource() = default;
};

class PictureImage final : public ComObject<IImage, IPictureSource> {
 public:
  PictureImage(std::shared_ptr<const EncodedPicture> picture, SIZE decode_size);

  HRESULT GetImageInfo(ImageInfo* info) override;
  HRESULT GetThumbnail(UINT width, UINT height, IImage** thumbnail) override;
  const EncodedPicture& Picture() const override { return *picture_; }
  SIZE DecodeSize() const override { return decode_size_; }

 private:
  std::shared_ptr<const EncodedPicture> picture_;
  SIZE decode_size_;
};

class DecodedBitmap final : public ComObject<IBitmapImage> {
 public:
  DecodedBitmap(DecodedRows rows, PixelFormatID format);

  HRESULT GetSize(SIZE* size) override;
  HRESULT GetPixelFormatID(PixelFormatID* format) override;
  HRESULT LockBits(const RECT* rect, UINT flags, PixelFormatID format, BitmapData* locked) override;
  HRESULT UnlockBits(const BitmapData* locked) override;

 private:
  DecodedRows rows_;
  PixelFormatID format_;
  std::mutex mutex_;
  void* locked_scan0_ = nullptr;
};

// The pixel format a bitmap of the picture gets when none is asked for.
PixelFormatID NaturalFormat(const PictureHeader& header);

}  // namespace platform
