// The hexagon layout's geometry, scroll limits, focus visibility and key moves.

#include "framework/controls/grid/hexagon_grid_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/windowing/virtual_keys.h"

namespace framework {
namespace {

// Twice the signed area of the triangle (p, q, r), halved with truncation toward zero.
int HalfCross(platform::POINT p, platform::POINT q, platform::POINT r) {
  return (((q.x - p.x) * (r.y - p.y)) - ((q.y - p.y) * (r.x - p.x))) / 2;
}

bool InTriangle(platform::POINT p, platform::POINT a, platform::POINT b, platform::POINT c) {
  return std::abs(HalfCross(p, b, c)) + std::abs(HalfCross(p, c, a)) + std::abs(HalfCross(p, a, b)) <=
         std::abs(HalfCross(a, b, c));
}

bool IsOdd(int column) {
  return column % 2 != 0;
}

}  // namespace

CHexagonGridLayout::~CHexagonGridLayout() {
  if (running_ || engine_) {
    StopFlick();
  }
}

bool CHexagonGridLayout::HasGrid() const {
  return columns_ >= 1 && cell_width_ >= 1 && cell_height_ >= 1;
}

void CHexagonGridLayout::SetCellSize(float width, float height) {
  CGridLayout::SetCellSize(width, height);
  cell_width_ = static_cast<int>(width);
  cell_height_ = static_cast<int>(height);
  half_height_ = cell_height_ / 2;
}

void CHexagonGridLayout::SetViewSize(float width, float height) {
  CGridLayout::SetViewSize(width, height);
  view_width_ = static_cast<int>(width);
  view_height_ = static_cast<int>(height);
}

void CHexagonGridLayout::SetColumnCount(int columns) {
  fixed_columns_ = true;
  columns_ = columns;
}

platform::HRESULT CHexagonGridLayout::UpdateMetrics() {
  const int w = cell_height_ < 1 || cell_width_ < 1 ? 0 : cell_width_;
  if (w == 0 || (fixed_columns_ && columns_ < 1)) {
    return platform::E_FAIL;
  }
  rows_ = view_height_ / cell_height_;
  y_margin_ = 0;
  width_copy_ = w;
  half_width_ = w / 2;
  quarter_width_ = (w / 2) / 2;
  const int step = w - quarter_width_;
  int leftover = 0;
  if (fixed_columns_) {
    leftover = ((columns_ - 1) * quarter_width_) - (columns_ * w) + view_width_;
  } else {
    // The largest n with n x (w - q) + q <= view width.
    int remaining = view_width_;
    columns_ = 0;
    while (remaining >= w) {
      remaining -= step;
      ++columns_;
    }
    leftover = remaining - quarter_width_;
  }
  x_margin_ = leftover / 2;
  // New rows or columns move the last row: the limits follow the metrics as well as the count.
  UpdateScrollLimits();
  return platform::S_OK;
}

int CHexagonGridLayout::ContentY(int row, int column) const {
  return (IsOdd(column) ? half_height_ : 0) + (row * cell_height_);
}

PointF CHexagonGridLayout::GetItemPosition(int index) const {
  if (count_ == 1) {
    const int centred = (view_width_ - cell_width_) / 2;
    return PointF{static_cast<float>(centred), 0.0F};
  }
  const int row = GetRowOfIndex(index);
  const int column = GetColumnOfIndex(index);
  const int x = x_margin_ + (column * (cell_width_ - quarter_width_));
  const int y = ContentY(row, column) + offset_ + y_margin_;
  return PointF{static_cast<float>(x), static_cast<float>(y)};
}

void CHexagonGridLayout::UpdateScrollLimits() {
  max_offset_ = 0;
  min_offset_ = 0;
  if (count_ <= 0 || !HasGrid()) {
    return;
  }
  const int last_row = GetRowOfIndex(count_ - 1);
  const int last_column = GetColumnOfIndex(count_ - 1);
  const int minimum = view_height_ - ((last_row + 1) * cell_height_) - (last_column != 0 ? half_height_ : 0);
  min_offset_ = std::min(minimum, 0);
}

int CHexagonGridLayout::FirstVisibleRow() const {
  if (count_ <= 0 || !HasGrid()) {
    return -1;
  }
  // The smallest row r >= 0 with offset + (r + 1) x h >= 1.
  const int needed = 1 - offset_;
  if (needed <= cell_height_) {
    return 0;
  }
  return ((needed + cell_height_ - 1) / cell_height_) - 1;
}

void CHexagonGridLayout::SettleFirstRow() {
  first_row_ = FirstVisibleRow();
  if (first_row_ == -1) {
    offset_ = 0;
  }
}

IndexRange CHexagonGridLayout::GetVisibleRange() const {
  if (count_ <= 0 || !HasGrid()) {
    return {};
  }
  const int first_row = FirstVisibleRow();
  const int extra = offset_ <= -((cell_height_ * first_row) + half_height_) ? 1 : 0;
  const int end = std::min(count_, columns_ * (rows_ + extra + first_row + 1));
  return IndexRange{std::max(0, end - (columns_ * (rows_ + 2))), end};
}

int CHexagonGridLayout::HitTest(float x, float y) const {
  const platform::POINT point{static_cast<int>(x), static_cast<int>(y)};
  const IndexRange range = GetVisibleRange();
  for (int index = range.first; index < range.end; ++index) {
    const PointF position = GetItemPosition(index);
    const auto x0 = static_cast<int>(position.x);
    const auto y0 = static_cast<int>(position.y);
    if (point.x < x0 || point.x >= x0 + cell_width_ || point.y < y0 || point.y >= y0 + cell_height_) {
      continue;
    }
    const int band_left = x0 + quarter_width_;
    const int band_right = band_left + half_width_;
    if (point.x >= band_left && point.x < band_right) {
      return index;
    }
    const bool left_side = point.x < band_left;
    const int edge = left_side ? band_left : band_right;
    const int tip = left_side ? x0 : x0 + cell_width_;
    const platform::POINT top{edge, y0};
    const platform::POINT bottom{edge, y0 + cell_height_};
    const platform::POINT corner{tip, y0 + (cell_height_ / 2)};
    if (InTriangle(point, top, bottom, corner)) {
      return index;
    }
  }
  return -1;
}

bool CHexagonGridLayout::IsFocusVisible(int mode) const {
  const int row = GetRowOfIndex(focus_);
  if (mode == kFocusRowVisible) {
    return first_row_ <= row && row <= first_row_ + rows_;
  }
  const int y = ContentY(row, GetColumnOfIndex(focus_)) + offset_;
  return y >= 0 && y + cell_height_ < view_height_;
}

void CHexagonGridLayout::EnsureFocusVisible() {
  if (IsScrolling()) {
    return;
  }
  if (focus_ < 0 || !HasGrid()) {
    first_row_ = -1;
    offset_ = 0;
    return;
  }
  if (first_row_ < 0) {
    offset_ = 0;
    first_row_ = 0;
  }
  const int top = -ContentY(GetRowOfIndex(focus_), GetColumnOfIndex(focus_));
  if (top > offset_) {
    offset_ = top;
  } else {
    const int room_below = view_height_ - offset_ - cell_height_ + top;
    if (room_below >= 0) {
      return;
    }
    // A cell far below the view goes one row above the bottom edge, a near one to the edge itself.
    const bool far = room_below < -(cell_height_ + half_height_);
    offset_ = top + (far ? view_height_ - (2 * cell_height_) : view_height_ - cell_height_);
    offset_ = std::max(offset_, min_offset_);
  }
  first_row_ = FirstVisibleRow();
}

void CHexagonGridLayout::SetFocusIndex(int index) {
  if (index < 0 || index >= count_) {
    return;
  }
  focus_ = index;
  if (dragged_index_ < 0) {
    EnsureFocusVisible();
  }
}

void CHexagonGridLayout::SetItemCount(int count) {
  if (count == count_) {
    if (IsOverscrolled()) {
      offset_ = 0;
      EnsureFocusVisible();
    }
    return;
  }
  StoreItemCount(count);
  UpdateScrollLimits();
  EnsureFocusVisible();
}

void CHexagonGridLayout::RestoreScrollOffset(int offset) {
  offset_ = offset;
  first_row_ = FirstVisibleRow();
  EnsureFocusVisible();
}

bool CHexagonGridLayout::FocusBroughtIntoView() {
  if (IsFocusVisible(kFocusRowVisible)) {
    return false;
  }
  focus_ = GetIndexAt(first_row_, 0);
  EnsureFocusVisible();
  return true;
}

bool CHexagonGridLayout::MoveUp(bool repeat) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  if (FocusBroughtIntoView()) {
    return true;
  }
  if (StepLinearKey(platform::VK_UP)) {
    EnsureFocusVisible();
    return true;
  }
  const int row = GetRowOfIndex(focus_);
  const int column = GetColumnOfIndex(focus_);
  if (row >= 1) {
    focus_ = GetIndexAt(row - 1, column);
    EnsureFocusVisible();
    return true;
  }
  if (repeat || !vertical_wrap_) {
    return false;
  }
  for (int index = count_ - 1; index >= 1; --index) {
    if (GetColumnOfIndex(index) == column) {
      if (index == focus_) {
        return false;
      }
      focus_ = index;
      EnsureFocusVisible();
      return true;
    }
  }
  return false;
}

bool CHexagonGridLayout::MoveDown(bool repeat) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  if (FocusBroughtIntoView()) {
    return true;
  }
  if (StepLinearKey(platform::VK_DOWN)) {
    EnsureFocusVisible();
    return true;
  }
  const int row = GetRowOfIndex(focus_);
  const int column = GetColumnOfIndex(focus_);
  int index = 0;
  if (row < LastRow()) {
    index = GetIndexAt(row + 1, column);
    if (index >= count_) {
      if (!vertical_wrap_) {
        return false;
      }
      index = GetIndexAt(0, column);
    }
  } else {
    if (repeat || !vertical_wrap_) {
      return false;
    }
    index = GetIndexAt(0, column);
  }
  focus_ = index;
  EnsureFocusVisible();
  return true;
}

bool CHexagonGridLayout::MoveLeft(bool /*repeat*/) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  if (FocusBroughtIntoView()) {
    return true;
  }
  const int row = GetRowOfIndex(focus_);
  const int column = GetColumnOfIndex(focus_);
  if (column > 0) {
    focus_ = GetIndexAt(row, column - 1);
  } else if (horizontal_wrap_) {
    focus_ = std::min(focus_ + columns_ - 1, count_ - 1);
    if (GetColumnOfIndex(focus_) == 0) {
      return false;
    }
  } else if (focus_ == 0) {
    return false;
  } else {
    // The end of the row above.
    focus_ = focus_ - 1;
  }
  EnsureFocusVisible();
  return true;
}

bool CHexagonGridLayout::MoveRight(bool /*repeat*/) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  if (FocusBroughtIntoView()) {
    return true;
  }
  const int row = GetRowOfIndex(focus_);
  const int column = GetColumnOfIndex(focus_);
  if (focus_ < count_ - 1 && (GetRowOfIndex(focus_ + 1) == row || !horizontal_wrap_)) {
    focus_ = focus_ + 1;
  } else if (focus_ == count_ - 1 && !horizontal_wrap_) {
    return false;
  } else {
    focus_ = GetIndexAt(row, 0);
    if (column == 0) {
      return false;
    }
  }
  EnsureFocusVisible();
  return true;
}

}  // namespace framework
