/*
 * Looks a style name up in a small fixed table and returns the function that builds its frame.
 */
#include "home/host/display_style_table.h"

#include <array>

#include "home/host/lumen/lumen_frame.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "platform/base/case_compare.h"

namespace home {
namespace {

struct DisplayStyleRow {
  std::u16string_view name;
  FrameFactory factory;
};

// Rows may share a factory: Slate and Quartz both give CreateNavBarFrame, so a factory does not
// identify its style.
constexpr std::array kDisplayStyleTable{
    DisplayStyleRow{u"Slate", &CreateNavBarFrame},
    DisplayStyleRow{u"Quartz", &CreateNavBarFrame},
    DisplayStyleRow{u"Lumen", &CreateLumenFrame},
};

}  // namespace

std::optional<FrameFactory> FindFrameFactory(std::u16string_view name) {
  for (const DisplayStyleRow& row : kDisplayStyleTable) {
    if (platform::CompareNoCase(row.name, name) == 0) {
      return row.factory;
    }
  }
  return std::nullopt;
}

}  // namespace home
