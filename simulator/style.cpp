/*
 * Maps the three styles to their names and screen rules. One table serves both directions of
 * naming, while the screen functions and the start note single out Lumen.
 */
#include "simulator/style.h"

#include <array>

namespace simulator {
namespace {

struct StyleNames {
  Style style;
  std::string_view option;
  std::u16string_view setting;
};

// A new style needs a row here, or StyleFromName() cannot find it.
constexpr std::array<StyleNames, 3> kStyles = {{
    {Style::kSlate, "slate", u"Slate"},
    {Style::kQuartz, "quartz", u"Quartz"},
    {Style::kLumen, "lumen", u"Lumen"},
}};

}  // namespace

std::optional<Style> StyleFromName(std::string_view name) {
  for (const StyleNames& names : kStyles) {
    if (names.option == name) {
      return names.style;
    }
  }
  return std::nullopt;
}

// A style without a row falls back to the first one, Slate.
std::u16string_view DisplayStyleName(Style style) {
  for (const StyleNames& names : kStyles) {
    if (names.style == style) {
      return names.setting;
    }
  }
  return kStyles.front().setting;
}

ScreenMode DefaultScreen(Style style) {
  return style == Style::kLumen ? ScreenMode{kSmallScreenShort, kSmallScreenLong, kBaseDpi}
                                : ScreenMode{kLargeScreenShort, kLargeScreenLong, kHighDpi};
}

// Only width and height are compared, not the resolution: Lumen takes 320x240 and refuses 480x800.
bool StyleFitsScreen(Style style, const ScreenMode& mode) {
  if (style != Style::kLumen) {
    return true;
  }
  const bool portrait = mode.width == kSmallScreenShort && mode.height == kSmallScreenLong;
  const bool landscape = mode.width == kSmallScreenLong && mode.height == kSmallScreenShort;
  return portrait || landscape;
}

// The view refers to a string literal, so it stays valid for the whole run.
std::optional<std::string_view> StyleStartNote(Style style) {
  if (style != Style::kLumen) {
    return std::nullopt;
  }
  return "Lumen is driven by keys: Up and Down move between plug-ins, Left and Right between pages, Enter acts "
         "on the page";
}

}  // namespace simulator
