#pragma once

// The Today wallpapers that come with the system are laid out per screen size, one file a picture:
// "\Windows\stwater_<width>_<height>" followed by the tail this service derives from the picture's name.
// Any thread.

#include <span>
#include <string_view>

#include "platform/base/hresult.h"

namespace platform {

// The tail of the file name for the wallpaper named `image_name`: '_' and the name's last path
// component, so that a name cannot lead out of \Windows ("..\a.jpg" gives "_a.jpg"). E_INVALIDARG for a
// name without a last component; the bounded copy's failure when it does not fit `suffix`.
HRESULT GetWallpaperFileSuffix(std::u16string_view image_name, std::span<char16_t> suffix);

}  // namespace platform
