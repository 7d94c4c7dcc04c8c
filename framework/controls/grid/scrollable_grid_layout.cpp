#include "framework/controls/grid/scrollable_grid_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/windowing/virtual_keys.h"

namespace framework {

int CScrollableGridLayout::GetRowOfIndex(int index) const {
  if (columns_ <= 0) {
    return 0;
  }
  return (std::abs(index) / columns_) + (index < 0 ? 1 : 0);
}

int CScrollableGridLayout::GetColumnOfIndex(int index) const {
  return columns_ > 0 ? std::abs(index) % columns_ : 0;
}

void CScrollableGridLayout::SetItemCount(int count) {
  if (count == count_) {
    return;
  }
  StoreItemCount(count);
  EnsureFocusVisible();
}

void CScrollableGridLayout::SetFocusIndex(int index) {
  if (index >= 0 && index < count_) {
    focus_ = index;
    EnsureFocusVisible();
  }
}

void CScrollableGridLayout::EnsureFocusVisible() {
  if (focus_ < 0 || !HasGrid()) {
    return;
  }
  const int focus_row = GetRowOfIndex(focus_);
  const int last_row = LastRow();
  const auto share = static_cast<float>(focus_row + 1) / static_cast<float>(last_row + 1);
  const auto lead = static_cast<int>(share * static_cast<float>(rows_ - 1));
  first_row_ = std::max(0, focus_row - lead);
}

IndexRange CScrollableGridLayout::GetVisibleRange() const {
  if (count_ <= 0 || !HasGrid()) {
    return {};
  }
  const int end = std::min(count_, (first_row_ + rows_ + 1) * columns_);
  return IndexRange{std::max(0, end - ((rows_ + 2) * columns_)), end};
}

PointF CScrollableGridLayout::GetItemPosition(int index) const {
  PointF position = CGridLayout::GetItemPosition(index);
  const int last_row = LastRow();
  if (last_row > 0) {
    // The focused row stands focus row / last row x (rows - 1) cell heights below the top margin.
    const auto focus_row = static_cast<float>(GetRowOfIndex(focus_));
    const auto top_row = static_cast<float>(first_row_);
    const float height = cell_.height;
    const float focus_y = focus_row / static_cast<float>(last_row) * static_cast<float>(rows_ - 1) * height;
    position.y = position.y - ((top_row * height) - (focus_y - ((focus_row - top_row) * height)));
  }
  return position;
}

bool CScrollableGridLayout::MoveUp(bool /*repeat*/) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  if (!StepLinearKey(platform::VK_UP)) {
    const int row = GetRowOfIndex(focus_);
    const int column = GetColumnOfIndex(focus_);
    if (row == 0) {
      const int index = GetIndexAt(LastRow(), column);
      focus_ = index < count_ ? index : count_ - 1;
    } else {
      focus_ = GetIndexAt(row - 1, column);
    }
  }
  EnsureFocusVisible();
  return true;
}

bool CScrollableGridLayout::MoveDown(bool /*repeat*/) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  if (!StepLinearKey(platform::VK_DOWN)) {
    const int row = GetRowOfIndex(focus_);
    const int column = GetColumnOfIndex(focus_);
    if (row < LastRow()) {
      const int index = GetIndexAt(row + 1, column);
      focus_ = index < count_ ? index : GetIndexAt(row + 1, 0);
    } else {
      focus_ = GetIndexAt(0, column);
    }
  }
  EnsureFocusVisible();
  return true;
}

bool CScrollableGridLayout::MoveLeft(bool repeat) {
  if (focus_ < 0 || !HasGrid() || count_ <= 0) {
    return false;
  }
  const int column = GetColumnOfIndex(focus_);
  bool moved = true;
  if (focus_ == 0) {
    focus_ = count_ - 1;
  } else if (column > 0) {
    focus_ = GetIndexAt(GetRowOfIndex(focus_), column - 1);
  } else {
    moved = MoveUp(repeat);
    focus_ = std::min(GetIndexAt(GetRowOfIndex(focus_), columns_ - 1), count_ - 1);
  }
  if (moved) {
    EnsureFocusVisible();
  }
  return moved;
}

bool CScrollableGridLayout::MoveRight(bool repeat) {
  if (focus_ < 0 || !HasGrid() || count_ <= 0) {
    return false;
  }
  const int column = GetColumnOfIndex(focus_);
  bool moved = true;
  if (focus_ == count_ - 1) {
    focus_ = 0;
  } else if (column < columns_ - 1) {
    focus_ = GetIndexAt(GetRowOfIndex(focus_), column + 1);
  } else {
    moved = MoveDown(repeat);
    focus_ = GetIndexAt(GetRowOfIndex(focus_), 0);
  }
  if (moved) {
    EnsureFocusVisible();
  }
  return moved;
}

}  // namespace framework
