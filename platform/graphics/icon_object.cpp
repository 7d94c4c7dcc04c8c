/*
 * Keeps icons as shared, read-only bitmaps in a handle table, so a picture found through FindIcon
 * outlives DestroyIcon for as long as its holder keeps the pointer.
 */
#include "platform/graphics/icon_object.h"

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/graphics/icon.h"

namespace platform {
namespace {

HandleTable<HICON, const BitmapObject>& Icons() {
  static HandleTable<HICON, const BitmapObject> icons;
  return icons;
}

}  // namespace

HICON AddIcon(std::shared_ptr<const BitmapObject> bitmap) {
  if (!bitmap || bitmap->Pixels() != PixelKind::kBgra32) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HICON();
  }
  return Icons().Add(std::move(bitmap));
}

std::shared_ptr<const BitmapObject> FindIcon(HICON icon) {
  return Icons().Find(icon);
}

HICON CreateIconFromBitmap(HBITMAP bitmap) {
  // A dead bitmap arrives in AddIcon as null and is reported there as a bad parameter, not a bad
  // handle.
  return AddIcon(FindBitmap(bitmap));
}

bool DestroyIcon(HICON icon) {
  if (!Icons().Remove(icon)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return true;
}

}  // namespace platform
