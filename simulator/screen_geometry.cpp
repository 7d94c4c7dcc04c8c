#include "simulator/screen_geometry.h"

#include <array>
#include <charconv>

namespace simulator {

std::optional<ScreenMode> ScreenModeFromText(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) {
    return std::nullopt;
  }
  platform::LONG width = 0;
  platform::LONG height = 0;
  const std::string_view width_text = text.substr(0, cross);
  const std::string_view height_text = text.substr(cross + 1);
  const auto [width_end, width_error] =
      std::from_chars(width_text.data(), width_text.data() + width_text.size(), width);
  const auto [height_end, height_error] =
      std::from_chars(height_text.data(), height_text.data() + height_text.size(), height);
  if (width_error != std::errc() || height_error != std::errc() || width_end != width_text.data() + width_text.size() ||
      height_end != height_text.data() + height_text.size()) {
    return std::nullopt;
  }
  constexpr std::array<ScreenMode, 2> kModes = {{
      {kSmallScreenShort, kSmallScreenLong, kBaseDpi},
      {kLargeScreenShort, kLargeScreenLong, kHighDpi},
  }};
  for (const ScreenMode& mode : kModes) {
    if (width == mode.width && height == mode.height) {
      return mode;
    }
    if (width == mode.height && height == mode.width) {
      return Turned(mode);
    }
  }
  return std::nullopt;
}

}  // namespace simulator
