#pragma once

// Solid colour images for compositing, kept so that drawing a colour again allocates nothing.

#include <pixman.h>

#include "platform/base/types.h"

namespace platform::lattice {

// A solid of colour 0xRRGGBB at `alpha`, premultiplied. Borrowed until the cache replaces it, which
// happens only after many other colours: use it at once.
pixman_image_t* SolidColor(DWORD color, BYTE alpha);

}  // namespace platform::lattice
