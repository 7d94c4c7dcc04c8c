#include <memory>

#include <gtest/gtest.h>

#include "framework/controls/grid/hexagon_grid_layout.h"
#include "framework/controls/grid/scrollable_grid_layout.h"
#include "platform/windowing/control.h"

namespace framework {
namespace {

template <typename Layout>
std::unique_ptr<Layout> MakeLayout(SizeF view, SizeF cell, int count) {
  auto layout = std::make_unique<Layout>();
  layout->SetViewSize(view.width, view.height);
  layout->SetCellSize(cell.width, cell.height);
  EXPECT_EQ(layout->UpdateMetrics(), platform::S_OK);
  layout->SetItemCount(count);
  return layout;
}

void ExpectAt(const CGridLayout& layout, int index, float x, float y) {
  const PointF position = layout.GetItemPosition(index);
  EXPECT_EQ(position.x, x) << "item " << index;
  EXPECT_EQ(position.y, y) << "item " << index;
}

TEST(GridLayoutTest, FixedGridCentresItsCellsAndHitsThemByRectangle) {
  auto layout = MakeLayout<CGridLayout>({250, 110}, {60, 50}, 10);
  EXPECT_EQ(layout->GetColumnCount(), 4);
  EXPECT_EQ(layout->GetRowCount(), 2);
  ExpectAt(*layout, 5, 65, 55);
  EXPECT_EQ(layout->GetVisibleRange().first, 0);
  EXPECT_EQ(layout->GetVisibleRange().end, 8);
  // Left and top edges are inside, right and bottom outside.
  EXPECT_EQ(layout->HitTest(65, 55), 5);
  EXPECT_EQ(layout->HitTest(124, 104), 5);
  EXPECT_EQ(layout->HitTest(125, 55), 6);
  EXPECT_EQ(layout->HitTest(4, 5), -1);
  // A refused cell keeps the metrics.
  layout->SetCellSize(0, 50);
  EXPECT_EQ(layout->UpdateMetrics(), platform::E_FAIL);
  EXPECT_EQ(layout->GetColumnCount(), 4);
}

struct FixedMove {
  int count;
  bool vertical_wrap;
  int from;
  enum { kUp, kDown, kLeft, kRight } key;
  bool repeat;
  int to;
  bool handled;
};

TEST(GridLayoutTest, FixedGridMovesStopAtItsEdgesAndWrapOnlyVertically) {
  // Cells of 100 x 100 in 300 x 200: three columns, two rows.
  const FixedMove moves[] = {
      {7, true, 1, FixedMove::kUp, false, 4, true},    // the search from the end finds 4 first
      {7, true, 0, FixedMove::kUp, false, 6, true},    // 6 is column 0's last item
      {7, true, 0, FixedMove::kUp, true, 0, true},     // a held key stays in the top row
      {7, false, 0, FixedMove::kUp, false, 0, false},  // no wrap
      {10, false, 4, FixedMove::kDown, false, 7, true},  {10, false, 7, FixedMove::kDown, false, 7, false},
      {7, true, 5, FixedMove::kDown, false, 2, true},  // past the end wraps to the top row
      {7, true, 3, FixedMove::kLeft, false, 3, false},   {7, true, 2, FixedMove::kRight, false, 2, false},
      {7, false, 6, FixedMove::kRight, false, 6, false},  // no item to the right
  };
  for (const FixedMove& move : moves) {
    auto layout = MakeLayout<CGridLayout>({300, 200}, {100, 100}, move.count);
    layout->SetVerticalWrapAround(move.vertical_wrap);
    layout->SetHorizontalWrapAround(true);
    layout->SetFocusIndex(move.from);
    bool handled = false;
    switch (move.key) {
      case FixedMove::kUp:
        handled = layout->MoveUp(move.repeat);
        break;
      case FixedMove::kDown:
        handled = layout->MoveDown(move.repeat);
        break;
      case FixedMove::kLeft:
        handled = layout->MoveLeft(move.repeat);
        break;
      case FixedMove::kRight:
        handled = layout->MoveRight(move.repeat);
        break;
    }
    EXPECT_EQ(handled, move.handled) << "from " << move.from;
    EXPECT_EQ(layout->GetFocusIndex(), move.to) << "from " << move.from;
  }
}

TEST(GridLayoutTest, ItemCountKeepsTheFocusOnAnItem) {
  auto layout = MakeLayout<CGridLayout>({300, 200}, {100, 100}, 10);
  layout->SetFocusIndex(5);
  layout->SetItemCount(3);
  EXPECT_EQ(layout->GetFocusIndex(), 0);
  layout->SetItemCount(0);
  EXPECT_EQ(layout->GetFocusIndex(), -1);
  // "Focus < 0 gives 0" is the result: the focus stays.
  EXPECT_FALSE(layout->MoveDown(false));
  EXPECT_EQ(layout->GetFocusIndex(), -1);
}

TEST(GridLayoutTest, ScrollableGridPlacesTheFocusedRowByItsShareOfTheList) {
  // Four visible rows of one column, ten rows of items.
  auto layout = MakeLayout<CScrollableGridLayout>({50, 200}, {50, 50}, 10);
  layout->SetFocusIndex(0);
  ExpectAt(*layout, 0, 0, 0);
  ExpectAt(*layout, 1, 0, 50);
  layout->SetFocusIndex(9);
  ExpectAt(*layout, 9, 0, 150);
  layout->SetFocusIndex(5);
  // First row 4: rows up to 4 + 4 + 1, six rows back from there.
  EXPECT_EQ(layout->GetVisibleRange().first, 3);
  EXPECT_EQ(layout->GetVisibleRange().end, 9);
}

TEST(GridLayoutTest, ScrollableGridWrapsEveryWay) {
  // Three columns, 7 items: rows 0 and 1 full, row 2 holds item 6.
  auto layout = MakeLayout<CScrollableGridLayout>({300, 200}, {100, 100}, 7);
  layout->SetFocusIndex(6);
  EXPECT_TRUE(layout->MoveRight(false));
  EXPECT_EQ(layout->GetFocusIndex(), 0);
  EXPECT_TRUE(layout->MoveUp(false));  // same column of the last row
  EXPECT_EQ(layout->GetFocusIndex(), 6);
  layout->SetFocusIndex(2);
  EXPECT_TRUE(layout->MoveUp(false));  // the last row is shorter: the last item
  EXPECT_EQ(layout->GetFocusIndex(), 6);
  layout->SetFocusIndex(0);
  EXPECT_TRUE(layout->MoveLeft(false));
  EXPECT_EQ(layout->GetFocusIndex(), 6);
  layout->SetFocusIndex(3);
  EXPECT_TRUE(layout->MoveLeft(false));  // column 0: the end of the row above
  EXPECT_EQ(layout->GetFocusIndex(), 2);
  EXPECT_TRUE(layout->MoveRight(false));  // last column: the start of the row below
  EXPECT_EQ(layout->GetFocusIndex(), 3);
}

TEST(GridLayoutTest, LinearKeypadWalksEveryItemInOrder) {
  platform::SetLinearKeypad(true);
  auto layout = MakeLayout<CGridLayout>({300, 200}, {100, 100}, 5);
  layout->SetFocusIndex(0);
  EXPECT_TRUE(layout->MoveUp(false));
  EXPECT_EQ(layout->GetFocusIndex(), 4);
  EXPECT_TRUE(layout->MoveDown(false));
  EXPECT_EQ(layout->GetFocusIndex(), 0);
  EXPECT_TRUE(layout->MoveDown(false));
  EXPECT_EQ(layout->GetFocusIndex(), 1);
  platform::SetLinearKeypad(false);
  EXPECT_TRUE(layout->MoveDown(false));
  EXPECT_EQ(layout->GetFocusIndex(), 4);  // by rows again
}

// A grid whose metrics never ran (0 x 0), were refused or gave no column has no grid at all.
TEST(GridLayoutTest, WithoutAGridNothingIsVisibleMovesOrIsHit) {
  std::unique_ptr<CGridLayout> layouts[] = {std::make_unique<CGridLayout>(), std::make_unique<CScrollableGridLayout>(),
                                            std::make_unique<CHexagonGridLayout>()};
  const SizeF views[] = {{0, 0}, {30, 300}, {250, 300}};
  const SizeF cells[] = {{60, 60}, {60, 60}, {0.5F, 60}};
  for (const auto& layout : layouts) {
    for (int index = 0; index < 3; ++index) {
      layout->SetViewSize(views[index].width, views[index].height);
      layout->SetCellSize(cells[index].width, cells[index].height);
      layout->UpdateMetrics();
      layout->SetItemCount(index + 10);
      layout->SetFocusIndex(0);
      EXPECT_EQ(layout->GetVisibleRange().end, 0) << index;
      EXPECT_EQ(layout->HitTest(10, 10), -1) << index;
      EXPECT_FALSE(layout->MoveDown(false)) << index;
      EXPECT_FALSE(layout->MoveRight(false)) << index;
      EXPECT_EQ(layout->GetRowOfIndex(7), 0) << index;
    }
  }
}

TEST(HexagonGridLayoutTest, ColumnsInterlockAndOddColumnsStandHalfACellLower) {
  auto layout = MakeLayout<CHexagonGridLayout>({250, 300}, {60, 60}, 30);
  EXPECT_EQ(layout->GetColumnCount(), 5);
  EXPECT_EQ(layout->GetRowCount(), 5);
  ExpectAt(*layout, 0, 5, 0);
  ExpectAt(*layout, 6, 50, 90);
  ExpectAt(*layout, 7, 95, 60);
  auto fixed = std::make_unique<CHexagonGridLayout>();
  fixed->SetColumnCount(4);
  fixed->SetViewSize(250, 300);
  fixed->SetCellSize(60, 60);
  ASSERT_EQ(fixed->UpdateMetrics(), platform::S_OK);
  fixed->SetItemCount(8);
  ExpectAt(*fixed, 0, 27, 0);
  fixed->SetColumnCount(0);
  EXPECT_EQ(fixed->UpdateMetrics(), platform::E_FAIL);
  // One item stands centred at the top whatever the scroll offset.
  layout->SetItemCount(1);
  layout->SetScrollOffset(-120);
  ExpectAt(*layout, 0, 95, 0);
}

TEST(HexagonGridLayoutTest, HitTestFollowsTheHexagonsSlantedSides) {
  auto layout = MakeLayout<CHexagonGridLayout>({250, 300}, {60, 60}, 30);
  struct Probe {
    int x;
    int y;
    int index;
  };
  // Item 0's cell is (5, 0)-(65, 60): its band 20..50, left corner at (5, 30), right corner at (65, 30).
  const Probe probes[] = {
      {20, 0, 0},  {49, 59, 0},  {6, 30, 0},    {64, 30, 0}, {12, 20, 0}, {6, 2, -1},  // the corner left of the slant
      {60, 58, 1},  // below item 0's right slant, inside item 1's left one
      {80, 60, 1}, {125, 90, 7}, {300, 10, -1},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(layout->HitTest(static_cast<float>(probe.x), static_cast<float>(probe.y)), probe.index)
        << probe.x << ", " << probe.y;
  }
}

TEST(HexagonGridLayoutTest, KeysScrollTheFocusIntoViewAndLimitsFollowResizes) {
  auto layout = MakeLayout<CHexagonGridLayout>({250, 300}, {60, 60}, 30);
  layout->SetFocusIndex(0);
  EXPECT_EQ(layout->GetScrollOffset(), 0);
  // Item 26 (row 5, column 1) starts at 330, 90 pixels below the view's room: it goes to the bottom
  // edge, which is also the minimum offset 300 - 6 x 60 - 30 = -90.
  layout->SetFocusIndex(26);
  EXPECT_EQ(layout->GetScrollOffset(), -90);
  EXPECT_TRUE(layout->MoveUp(false));
  EXPECT_EQ(layout->GetFocusIndex(), 21);
  layout->SetFocusIndex(0);
  EXPECT_EQ(layout->GetScrollOffset(), 0);
  // A taller view shows everything: the limits are recomputed with the metrics.
  layout->SetViewSize(250, 600);
  ASSERT_EQ(layout->UpdateMetrics(), platform::S_OK);
  layout->SetScrollOffset(-90);
  EXPECT_TRUE(layout->IsOverscrolled());
  layout->SetItemCount(30);
  EXPECT_EQ(layout->GetScrollOffset(), 0);
}

platform::GESTUREINFO Pan(int x, int y, platform::DWORD flags) {
  platform::GESTUREINFO gesture;
  gesture.dwID = platform::GID_PAN;
  gesture.dwFlags = flags;
  gesture.ptsLocation = platform::POINTS{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  return gesture;
}

TEST(HexagonGridLayoutTest, PansFollowTheFingerWithinTheLimitsOnly) {
  auto layout = MakeLayout<CHexagonGridLayout>({250, 300}, {60, 60}, 30);
  layout->SetFocusIndex(0);
  const platform::GESTUREINFO begin = Pan(100, 200, platform::GF_BEGIN);
  EXPECT_FALSE(layout->OnPan(&begin));
  const platform::GESTUREINFO up = Pan(100, 140, 0);
  EXPECT_TRUE(layout->OnPan(&up));
  EXPECT_EQ(layout->GetScrollOffset(), -60);
  EXPECT_TRUE(layout->IsPanning());
  // Past the minimum (-90) the step is dropped, not clamped.
  const platform::GESTUREINFO too_far = Pan(100, 60, 0);
  EXPECT_FALSE(layout->OnPan(&too_far));
  EXPECT_EQ(layout->GetScrollOffset(), -60);
  EXPECT_FALSE(layout->IsPanning());
  const platform::GESTUREINFO end = Pan(100, 110, platform::GF_END);
  EXPECT_TRUE(layout->OnPan(&end));
  EXPECT_EQ(layout->GetScrollOffset(), -10);
  EXPECT_FALSE(layout->IsScrolling());
  // A grid whose items all fit does not pan.
  layout->SetItemCount(4);
  const platform::GESTUREINFO again = Pan(100, 300, 0);
  EXPECT_FALSE(layout->OnPan(&again));
}

}  // namespace
}  // namespace framework
