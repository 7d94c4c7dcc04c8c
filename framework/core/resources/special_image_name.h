#pragma once

// The image sources that are not files: snapshots of the screen and the Today wallpaper. A source text is
// split at commas; its first field names the source, compared exactly (case kept).
//
//   PrismPlus::SeeThruBitmap                          the whole screen
//   PrismPlus::SeeThruBlurryBitmap[,unused,radius]    the screen, box-blurred (radius 1 by default)
//   PrismPlus::SeeThruGaussianBlurryBitmap[,unused,radius]   the same, Gaussian
//   PrismPlus::WallpaperBitmap[,overlay picture]      the Today background at screen size, with the
//                                                     overlay blended over it

#include <string_view>

namespace framework {

constexpr std::u16string_view kSeeThruBitmapName = u"PrismPlus::SeeThruBitmap";
constexpr std::u16string_view kSeeThruBlurryBitmapName = u"PrismPlus::SeeThruBlurryBitmap";
constexpr std::u16string_view kSeeThruGaussianBlurryBitmapName = u"PrismPlus::SeeThruGaussianBlurryBitmap";
constexpr std::u16string_view kWallpaperBitmapName = u"PrismPlus::WallpaperBitmap";

// The separator of a source's fields.
constexpr std::u16string_view kSourceFieldSeparator = u",";

// True when the first field of `source` is one of the four names.
bool IsSpecialImageName(std::u16string_view source);

}  // namespace framework
