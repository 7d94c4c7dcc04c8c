#pragma once

// The shell's services to the home screen: resource strings and the Today screen's background.
// Any thread.

#include <string>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

// String `id` of a resource module, whole; empty when it has none. Without a module the shell answers
// from strings of its own, and it keeps none: the text is empty.
std::u16string SHGetResourceString(HMODULE module, UINT id);

// Where the Today background is configured: HKCU kTodayKey, value kTodayWallpaperValue, the device path
// of a picture file.
constexpr char16_t kTodayKey[] = u"Software\\Zerizozed\\Today";
constexpr char16_t kTodayWallpaperValue[] = u"Wall";

// Paints the Today background over `area` of `context`: the configured wallpaper picture stretched to the
// area, opaque, or kTodayBackgroundColor when no picture is configured or it cannot be decoded. False
// (last error set) for a dead context or an empty area.
bool SHPaintTodayBackground(HDC context, const RECT& area);

// The plain background, 0x00BBGGRR.
constexpr DWORD kTodayBackgroundColor = 0x00201814;

}  // namespace platform
