#include "platform/lattice/image_object.h"

#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap.h"

namespace platform::lattice {

ImageObject::ImageObject(HBITMAP handle, std::shared_ptr<BitmapObject> bitmap)
    : handle_(handle), bitmap_(std::move(bitmap)) {}

ImageObject::~ImageObject() {
  DeleteObject(handle_);
}

HRESULT ImageObject::GetBitmap(HBITMAP* bitmap) {
  if (!bitmap) {
    return E_POINTER;
  }
  *bitmap = handle_;
  return S_OK;
}

HRESULT ImageObject::Prepare() {
  return FindBitmap(handle_) ? S_OK : E_HANDLE;
}

}  // namespace platform::lattice

namespace platform {

HRESULT LatticeCreateImageFromBitmap(HBITMAP bitmap, ILatticeImage** image) {
  if (!image) {
    return E_POINTER;
  }
  *image = nullptr;
  std::shared_ptr<BitmapObject> object = FindBitmap(bitmap);
  if (!object) {
    return E_HANDLE;
  }
  *image = MakeRef<lattice::ImageObject>(bitmap, std::move(object)).Detach();
  return S_OK;
}

}  // namespace platform
