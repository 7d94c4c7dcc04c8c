#include "home/host/lumen/selection_column.h"

#include <algorithm>
#include <cstddef>

namespace home {
namespace {

// The curve x = a y^2 + b y + c of the column's upper part.
constexpr double kCurveSquare = 0.00120480376;
constexpr double kCurveLinear = -0.27186;
constexpr double kCurveConstant = 15.74716 - 5.0;

}  // namespace

int ColumnOverflowStep(int count, const LumenPanelSection& panel) {
  if (count < 2) {
    return 0;
  }
  const int steps = count - 1;
  return std::max(0, (steps * panel.icon_step + panel.icon_height - panel.panel_height) / steps);
}

int ColumnIconX(int y, const LumenPanelSection& panel) {
  if (y > panel.curve_end) {
    return panel.flat_icon_x;
  }
  const double curve = kCurveSquare * y * y + kCurveLinear * y + kCurveConstant;
  // Toward zero, not down: where the curve dips just below zero the icons stay at x 0, not -1.
  return static_cast<int>(curve);
}

std::vector<ColumnPosition> BuildColumnTable(int count, const LumenPanelSection& panel) {
  const int overflow = ColumnOverflowStep(count, panel);
  std::vector<ColumnPosition> table;
  table.reserve(static_cast<std::size_t>(count) * static_cast<std::size_t>(count));
  for (int selected = 0; selected < count; ++selected) {
    for (int icon = 0; icon < count; ++icon) {
      const int y = icon * panel.icon_step - selected * overflow;
      table.push_back({ColumnIconX(y, panel), y});
    }
  }
  return table;
}

}  // namespace home
