#pragma once

// The object behind an icon handle, for the platform's own services: a 32-bit bitmap of straight alpha
// that the icon owns. Any thread.

#include <memory>

#include "platform/base/handle.h"
#include "platform/graphics/bitmap_object.h"

namespace platform {

// A new icon handle over `bitmap`, which must hold 32-bit pixels of straight alpha; null (last error
// set) for a null bitmap or another depth.
HICON AddIcon(std::shared_ptr<const BitmapObject> bitmap);
// The icon's bitmap; null for a null, unknown or destroyed handle.
std::shared_ptr<const BitmapObject> FindIcon(HICON icon);

}  // namespace platform
