// The shell support library, "aygshell.dll" in the device's \Windows: what the shell offers programs by
// ordinal. It takes the platform from the process that loads it, which always has one: only the
// platform's loader loads it.

#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap_info.h"
#include "platform/modules/exports.h"
#include "platform/shell/image_bitmap.h"

namespace platform {
namespace {

HBITMAP ImageToBitmap(IImage* image, DWORD width, DWORD height) {
  RefPtr<IImagingFactory> factory;
  HBITMAP bitmap;
  HRESULT result = CreateImagingFactory(factory.Put());
  if (Succeeded(result)) {
    result = CreateBitmapFromDecodedImage(
        factory.Get(), image, SIZE{static_cast<LONG>(width), static_cast<LONG>(height)}, DIB_RGB_COLORS, &bitmap);
  }
  if (Failed(result)) {
    // Callers of a routine that answers a handle learn why from the last error.
    SetLastError(result == E_INVALIDARG ? ERROR_INVALID_PARAMETER : ERROR_BAD_FORMAT);
    return HBITMAP();
  }
  return bitmap;
}

// Nothing to set up or tear down.
bool LibraryEntry(HMODULE /*module*/, DWORD /*reason*/, void* /*reserved*/) {
  return true;
}

}  // namespace
}  // namespace platform

ATRIUM_MODULE_ENTRY(platform::LibraryEntry)
ATRIUM_ORDINAL_EXPORTS({platform::kImageToBitmapOrdinal, platform::ExportOf(&platform::ImageToBitmap)})
