#pragma once

// The image object: a bitmap that the library owns from creation and draws from as it is, so that
// drawing into the bitmap shows at the next frame.

#include <memory>

#include "platform/base/com_object.h"
#include "platform/graphics/bitmap_object.h"
#include "platform/lattice/lattice.h"

namespace platform::lattice {

class ImageObject final : public ComObject<ILatticeImage> {
 public:
  ImageObject(HBITMAP handle, std::shared_ptr<BitmapObject> bitmap);
  ~ImageObject() override;

  HRESULT GetBitmap(HBITMAP* bitmap) override;
  HRESULT Prepare() override;

  const BitmapObject& Bitmap() const { return *bitmap_; }

 private:
  HBITMAP handle_;
  std::shared_ptr<BitmapObject> bitmap_;
};

}  // namespace platform::lattice
