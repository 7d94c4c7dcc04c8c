#pragma once

// Where each icon of the selection column stands for each selection, in pixels. With many plug-ins the
// column no longer fits the panel: it then shifts up one overflow step for each selection further down,
// so that the selected icon stays inside. The upper part of the column curves slightly to the left.

#include <vector>

#include "home/host/lumen/lumen_sections.h"

namespace home {

struct ColumnPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const ColumnPosition&, const ColumnPosition&) = default;
};

// How far the column moves up for each selection further down: 0 when it fits or with fewer than two
// icons.
int ColumnOverflowStep(int count, const LumenPanelSection& panel);

// The x of an icon whose top is at `y`.
int ColumnIconX(int y, const LumenPanelSection& panel);

// count x count entries: entry [selected * count + icon].
std::vector<ColumnPosition> BuildColumnTable(int count, const LumenPanelSection& panel);

}  // namespace home
