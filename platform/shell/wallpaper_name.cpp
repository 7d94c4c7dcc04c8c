/*
 * Builds a file name's tail from the part of a picture name after its last separator, with an
 * underscore in front.
 */
#include "platform/shell/wallpaper_name.h"

#include "platform/base/bounded_string.h"

namespace platform {
namespace {

constexpr std::u16string_view kPathSeparators = u"\\/";
constexpr std::u16string_view kSuffixLead = u"_";

}  // namespace

HRESULT GetWallpaperFileSuffix(std::u16string_view image_name, std::span<char16_t> suffix) {
  const std::size_t separator = image_name.find_last_of(kPathSeparators);
  // Without a separator the whole name counts; one that ends in a separator leaves nothing.
  const std::u16string_view last =
      separator == std::u16string_view::npos ? image_name : image_name.substr(separator + 1);
  if (last.empty()) {
    return E_INVALIDARG;
  }
  RETURN_IF_FAILED(StringCchCopy(suffix, kSuffixLead));
  return StringCchCat(suffix, last);
}

}  // namespace platform
