#pragma once

// The pictorial style's skin rectangles as the element holders take them.

#include "home/host/lumen/lumen_sections.h"
#include "home/host/navbar/element_holder.h"

namespace home {

constexpr HolderRect ToHolderRect(const LumenRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace home
