#pragma once

// The object behind a font handle, for the platform's own services: the description it was made from
// and the resolved face that the text engine lays out with.

#include <memory>

#include "platform/graphics/font.h"
#include "platform/graphics/font_face.h"

namespace platform {

struct FontObject {
  LOGFONT description;
  std::shared_ptr<const FontFace> face;
};

std::shared_ptr<FontObject> FindFont(HFONT font);

}  // namespace platform
