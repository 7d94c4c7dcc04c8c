/*
 * Checks the arithmetic that places plug-in icons in a curved column: how far the column moves up
 * per selection, and how an icon's x follows from its y. The table holds one run of icon positions
 * per selected plug-in, one run after another.
 */
#include "home/host/lumen/selection_column.h"

#include <gtest/gtest.h>

#include "home/host/lumen/lumen_layout.h"

namespace home {
namespace {

LumenPanelSection Panel(int width, int height) {
  LumenSections sections;
  EXPECT_EQ(FillLumenSections(LumenScreen{width, height, 26, 26}, u"\\Windows", &sections), platform::S_OK);
  return sections.panel;
}

TEST(SelectionColumnTest, OverflowStepOnlyWhenTheColumnDoesNotFit) {
  const LumenPanelSection panel = Panel(240, 320);
  struct Case {
    int count, step;
  };
  // Six icons at step 50 need 300 pixels of 249; the missing 51, spread over five moves and
  // rounded up, agree with 11. Twelve lack 351, which over eleven moves gives 32.
  for (const Case& c : {Case{1, 0}, Case{4, 0}, Case{6, 11}, Case{12, 32}}) {
    EXPECT_EQ(ColumnOverflowStep(c.count, panel), c.step) << c.count;
  }
}

TEST(SelectionColumnTest, CurveTruncatesTowardZeroAndFlattensBelowItsEnd) {
  const LumenPanelSection panel = Panel(240, 320);
  struct Case {
    int y, x;
  };
  for (const Case& c : {Case{0, 10}, Case{-11, 13}, Case{39, 1}, Case{50, 0}, Case{89, -3}, Case{100, -4},
                        Case{130, -4}, Case{131, -8}}) {
    EXPECT_EQ(ColumnIconX(c.y, panel), c.x) << c.y;
  }
}

TEST(SelectionColumnTest, SixPluginsShiftTheColumnPerSelection) {
  const std::vector<ColumnPosition> table = BuildColumnTable(6, Panel(240, 320));
  ASSERT_EQ(table.size(), 36u);
  const std::vector<ColumnPosition> first(table.begin(), table.begin() + 6);
  EXPECT_EQ(first, (std::vector<ColumnPosition>{{10, 0}, {0, 50}, {-4, 100}, {-8, 150}, {-8, 200}, {-8, 250}}));
  // Selection 1 starts at entry 6. Each y is 11 less, so 50 becomes 39 and its x changes from 0 to
  // 1.
  const std::vector<ColumnPosition> second(table.begin() + 6, table.begin() + 12);
  EXPECT_EQ(second, (std::vector<ColumnPosition>{{13, -11}, {1, 39}, {-3, 89}, {-8, 139}, {-8, 189}, {-8, 239}}));
}

TEST(SelectionColumnTest, LandscapeUsesTheShorterStep) {
  const std::vector<ColumnPosition> table = BuildColumnTable(3, Panel(320, 240));
  EXPECT_EQ(table[1].y, 45);
  EXPECT_EQ(table[3 + 2], table[2]);  // three icons fit 169 pixels: no shift
}

}  // namespace
}  // namespace home
