#pragma once

// Icons: pictures of 32-bit pixels with straight alpha, handed out by the platform's libraries that load
// icon files and shown by the element library. Any thread. The holder of an icon handle frees it.

#include "platform/base/handle.h"
#include "platform/graphics/bitmap.h"

namespace platform {

// Frees the icon; whoever copied its picture keeps the copy. False (last error set) for a dead handle.
bool DestroyIcon(HICON icon);

// An icon over the picture of `bitmap`, for the libraries that load icon files: the icon shares the
// picture, so the caller draws no more into the bitmap and may delete it. Null (last error set) for a dead
// bitmap or one of other pixels than 32-bit straight alpha.
HICON CreateIconFromBitmap(HBITMAP bitmap);

}  // namespace platform
