#pragma once

// The object behind a bitmap handle, for the platform's own services (drawing, the element library, the
// imaging factory). Pixels live in memory that pixman draws into: rows top-down, each padded to a whole
// 32-bit word. Any thread may create and look up bitmaps; drawing into one bitmap from two threads at
// once is the callers' business.

#include <atomic>
#include <memory>
#include <vector>

#include <pixman.h>

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

// The largest width or height, and the most pixel bytes, of one bitmap.
constexpr LONG kMaxBitmapDimension = 16384;
constexpr std::size_t kMaxBitmapBytes = std::size_t{256} << 20;

enum class PixelKind {
  kRgb555,  // 16 bits, five a colour
  kRgb565,  // 16 bits, six of green
  kBgr24,   // blue, green, red bytes
  kBgra32,  // blue, green, red, alpha bytes; alpha premultiplied where it is blended
};

enum class BitmapKind {
  kDevice,   // made by CreateBitmap or CreateCompatibleBitmap: the pixels are the platform's
  kSection,  // made by CreateDIBSection: the caller writes the pixels directly
};

class BitmapObject {
 public:
  // Null (last error set) for a size out of range or memory that cannot be had. The pixels start zero.
  static std::shared_ptr<BitmapObject> Create(LONG width, LONG height, PixelKind pixels, BitmapKind kind,
                                              WORD reported_bits_per_pixel);
  ~BitmapObject();
  BitmapObject(const BitmapObject&) = delete;
  BitmapObject& operator=(const BitmapObject&) = delete;

  LONG Width() const { return width_; }
  LONG Height() const { return height_; }
  PixelKind Pixels() const { return pixels_; }
  BitmapKind Kind() const { return kind_; }
  // As the bitmap was asked for (15 for a five-bit 16-bit bitmap made by CreateBitmap).
  WORD ReportedBitsPerPixel() const { return reported_bits_per_pixel_; }
  WORD StorageBitsPerPixel() const;
  LONG Stride() const { return stride_; }
  BYTE* Bits() { return reinterpret_cast<BYTE*>(storage_.data()); }
  const BYTE* Bits() const { return reinterpret_cast<const BYTE*>(storage_.data()); }
  // Borrowed; lives as long as this object.
  pixman_image_t* Image() const { return image_; }
  // Counts drawing into the bitmap through device contexts, so that whoever shows it sees it change.
  std::uint32_t WriteCount() const { return write_count_.load(std::memory_order_relaxed); }
  void NoteWritten() { write_count_.fetch_add(1, std::memory_order_relaxed); }

 private:
  BitmapObject() = default;

  LONG width_ = 0;
  LONG height_ = 0;
  PixelKind pixels_ = PixelKind::kBgra32;
  BitmapKind kind_ = BitmapKind::kDevice;
  WORD reported_bits_per_pixel_ = 0;
  LONG stride_ = 0;
  std::vector<std::uint32_t> storage_;
  pixman_image_t* image_ = nullptr;
  std::atomic<std::uint32_t> write_count_{0};
};

pixman_format_code_t PixmanFormatOf(PixelKind pixels);
WORD StorageBitsOf(PixelKind pixels);

// The live bitmaps. `AddBitmap` hands out a new handle; `FindBitmap` is null for a dead one.
HBITMAP AddBitmap(std::shared_ptr<BitmapObject> bitmap);
std::shared_ptr<BitmapObject> FindBitmap(HBITMAP bitmap);
std::shared_ptr<BitmapObject> RemoveBitmap(HBITMAP bitmap);

}  // namespace platform
