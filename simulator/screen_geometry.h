#pragma once

// The phone's screen and where the shell's bars lie on it.

#include <optional>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace simulator {

struct ScreenMode {
  platform::LONG width = 0;
  platform::LONG height = 0;
  int dpi = 0;
};

constexpr int kBaseDpi = 96;
constexpr int kHighDpi = 192;
constexpr platform::LONG kSmallScreenShort = 240;
constexpr platform::LONG kSmallScreenLong = 320;
constexpr platform::LONG kLargeScreenShort = 480;
constexpr platform::LONG kLargeScreenLong = 800;
// The top bar and the soft-key bar are this tall at kBaseDpi and grow with the density.
constexpr platform::LONG kBarHeightAtBaseDpi = 26;

// "240x320", "480x800" or either turned; nothing for another size. 240 wide screens are 96 pixels per
// inch, 480 wide ones 192.
std::optional<ScreenMode> ScreenModeFromText(std::string_view text);

constexpr platform::LONG BarHeight(int dpi) {
  return kBarHeightAtBaseDpi * dpi / kBaseDpi;
}

constexpr ScreenMode Turned(const ScreenMode& mode) {
  return ScreenMode{mode.height, mode.width, mode.dpi};
}

constexpr platform::RECT TopBarRect(const ScreenMode& mode) {
  return platform::RECT{0, 0, mode.width, BarHeight(mode.dpi)};
}
constexpr platform::RECT SoftKeyBarRect(const ScreenMode& mode) {
  return platform::RECT{0, mode.height - BarHeight(mode.dpi), mode.width, mode.height};
}
// Between the two bars: where the desktop window lies.
constexpr platform::RECT WorkArea(const ScreenMode& mode) {
  return platform::RECT{0, BarHeight(mode.dpi), mode.width, mode.height - BarHeight(mode.dpi)};
}

}  // namespace simulator
