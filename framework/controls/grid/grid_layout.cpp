#include "framework/controls/grid/grid_layout.h"

#include <algorithm>

#include "platform/windowing/key_classification.h"
#include "platform/windowing/virtual_keys.h"

namespace framework {

void CGridLayout::SetCellSize(float width, float height) {
  cell_ = SizeF{width, height};
}

void CGridLayout::SetViewSize(float width, float height) {
  view_ = SizeF{width, height};
}

void CGridLayout::SetItemCount(int count) {
  StoreItemCount(count);
}

void CGridLayout::StoreItemCount(int count) {
  count_ = count;
  if (focus_ >= count) {
    focus_ = count == 0 ? -1 : 0;
  }
}

bool CGridLayout::HasGrid() const {
  return columns_ >= 1 && cell_.width >= 1.0F && cell_.height >= 1.0F;
}

int CGridLayout::LastRow() const {
  return count_ > 0 && HasGrid() ? GetRowOfIndex(count_ - 1) : -1;
}

PointF CGridLayout::GetItemPosition(int index) const {
  const auto column = static_cast<float>(GetColumnOfIndex(index));
  const auto row = static_cast<float>(GetRowOfIndex(index));
  return PointF{(column * cell_.width) + static_cast<float>(x_margin_),
                (row * cell_.height) + static_cast<float>(y_margin_)};
}

int CGridLayout::GetRowOfIndex(int index) const {
  return columns_ > 0 ? index / columns_ : 0;
}

int CGridLayout::GetColumnOfIndex(int index) const {
  return columns_ > 0 ? index % columns_ : 0;
}

int CGridLayout::GetIndexAt(int row, int column) const {
  return row >= 0 ? (row * columns_) + column : (columns_ * (row + 1)) - column;
}

IndexRange CGridLayout::GetVisibleRange() const {
  if (count_ <= 0 || !HasGrid()) {
    return {};
  }
  return IndexRange{0, std::min(count_, columns_ * rows_)};
}

platform::HRESULT CGridLayout::UpdateMetrics() {
  if (!(cell_.height > 0.0F) || !(cell_.width > 0.0F)) {
    return platform::E_FAIL;
  }
  rows_ = static_cast<int>(view_.height / cell_.height);
  columns_ = static_cast<int>(view_.width / cell_.width);
  x_margin_ = static_cast<int>(view_.width - (static_cast<float>(columns_) * cell_.width)) >> 1;
  y_margin_ = static_cast<int>(view_.height - (static_cast<float>(rows_) * cell_.height)) >> 1;
  return platform::S_OK;
}

int CGridLayout::HitTest(float x, float y) const {
  const auto px = static_cast<int>(x);
  const auto py = static_cast<int>(y);
  const IndexRange range = GetVisibleRange();
  for (int index = range.first; index < range.end; ++index) {
    const PointF position = GetItemPosition(index);
    const auto left = static_cast<int>(position.x);
    const auto top = static_cast<int>(position.y);
    const auto right = static_cast<int>(static_cast<float>(left) + cell_.width);
    const auto bottom = static_cast<int>(static_cast<float>(top) + cell_.height);
    if (px >= left && px < right && py >= top && py < bottom) {
      return index;
    }
  }
  return -1;
}

bool CGridLayout::StepLinearKey(platform::WPARAM key) {
  if (platform::ClassifyKey(key) != platform::KeyClass::kLinear) {
    return false;
  }
  if (key == platform::VK_UP) {
    focus_ = (focus_ <= 0 ? count_ : focus_) - 1;
  } else if (key == platform::VK_DOWN) {
    focus_ = focus_ < count_ - 1 ? focus_ + 1 : 0;
  } else {
    return false;
  }
  return count_ > 1;
}

bool CGridLayout::MoveUp(bool repeat) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  if (StepLinearKey(platform::VK_UP)) {
    return true;
  }
  const int row = GetRowOfIndex(focus_);
  const int column = GetColumnOfIndex(focus_);
  if (row > 0) {
    focus_ = GetIndexAt(row - 1, column);
    return true;
  }
  if (repeat) {
    return true;
  }
  if (!vertical_wrap_) {
    return false;
  }
  // Index 0 is never examined: the search looks for another item of the column.
  for (int index = count_ - 1; index >= 1; --index) {
    if (GetColumnOfIndex(index) == column) {
      const bool changed = index != focus_;
      focus_ = index;
      return changed;
    }
  }
  return false;
}

bool CGridLayout::MoveDown(bool repeat) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  if (StepLinearKey(platform::VK_DOWN)) {
    return true;
  }
  const int column = GetColumnOfIndex(focus_);
  int index = GetIndexAt(GetRowOfIndex(focus_) + 1, column);
  if (index >= count_) {
    if (repeat) {
      return true;
    }
    if (!vertical_wrap_) {
      return false;
    }
    index = GetIndexAt(0, column);
  }
  focus_ = index;
  return true;
}

bool CGridLayout::MoveLeft(bool /*repeat*/) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  const int column = GetColumnOfIndex(focus_);
  if (column <= 0) {
    return false;
  }
  focus_ = GetIndexAt(GetRowOfIndex(focus_), column - 1);
  return true;
}

bool CGridLayout::MoveRight(bool /*repeat*/) {
  if (focus_ < 0 || !HasGrid()) {
    return false;
  }
  const int column = GetColumnOfIndex(focus_);
  if (column >= columns_ - 1) {
    return false;
  }
  const int index = GetIndexAt(GetRowOfIndex(focus_), column + 1);
  if (index >= count_) {
    return false;
  }
  focus_ = index;
  return true;
}

}  // namespace framework
