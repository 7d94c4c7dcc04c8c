/*
 * Recognises the special image sources by their first field alone; later fields are not examined.
 */
#include "framework/core/resources/special_image_name.h"

#include <array>

namespace framework {

bool IsSpecialImageName(std::u16string_view source) {
  constexpr std::array kNames{kSeeThruBitmapName, kSeeThruBlurryBitmapName, kSeeThruGaussianBlurryBitmapName,
                              kWallpaperBitmapName};
  // Without a comma, find returns npos and the whole text is compared, so a longer name that
  // merely begins with a known one does not match.
  const std::u16string_view first = source.substr(0, source.find(kSourceFieldSeparator));
  for (const std::u16string_view name : kNames) {
    if (first == name) {
      return true;
    }
  }
  return false;
}

}  // namespace framework
