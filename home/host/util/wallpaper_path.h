#pragma once

// Where the system keeps the Today wallpaper picture of the current screen size. Any thread.

#include <span>

#include "platform/base/hresult.h"

namespace home {

// "\Windows\stwater_<width>_<height>" and the file tail that the shell derives from `image_name` (the
// user's choice, HKCU "ControlPanel\Home" "CurBgImageName"), with the screen's size in pixels.
// E_INVALIDARG, nothing written, for an empty buffer or a null or empty name; the shell's failure for
// a name it derives nothing from; the bounded formatting's failure when the path does not fit.
platform::HRESULT GetWallpaperPath(std::span<char16_t> buffer, const char16_t* image_name);

}  // namespace home
