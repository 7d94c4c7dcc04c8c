#include "simulator/style.h"

#include <array>

namespace simulator {
namespace {

struct StyleNames {
  Style style;
  std::string_view option;
  std::u16string_view setting;
};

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

std::u16string_view DisplayStyleName(Style style) {
  for (const StyleNames& names : kStyles) {
    if (names.style == style) {
      return names.setting;
    }
  }
  return kStyles.front().setting;
}

}  // namespace simulator
