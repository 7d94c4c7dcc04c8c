#include "home/host/util/wallpaper_path.h"

#include <array>

#include "platform/base/format.h"
#include "platform/graphics/screen.h"
#include "platform/shell/wallpaper_name.h"

namespace home {
namespace {

constexpr char16_t kWallpaperPathFormat[] = u"\\Windows\\stwater_%d_%d%s";
constexpr std::size_t kMaxSuffixChars = 260;

}  // namespace

platform::HRESULT GetWallpaperPath(std::span<char16_t> buffer, const char16_t* image_name) {
  if (buffer.empty() || !image_name || image_name[0] == u'\0') {
    return platform::E_INVALIDARG;
  }
  std::array<char16_t, kMaxSuffixChars> suffix{};
  RETURN_IF_FAILED(platform::GetWallpaperFileSuffix(image_name, suffix));
  return platform::StringCchPrintf(buffer, kWallpaperPathFormat, platform::GetSystemMetrics(platform::SM_CXSCREEN),
                                   platform::GetSystemMetrics(platform::SM_CYSCREEN),
                                   static_cast<const char16_t*>(suffix.data()));
}

}  // namespace home
