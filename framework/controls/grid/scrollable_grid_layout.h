#pragma once

// CScrollableGridLayout: a grid that scrolls by rows, so that the focused row moves through the view in
// proportion to its place in the whole list (the first row at the top, the last at the bottom). Its
// moves always wrap in both directions and ignore the repeat argument. UI thread only.

#include "framework/controls/grid/grid_layout.h"

namespace framework {

class CScrollableGridLayout : public CGridLayout {
 public:
  void SetItemCount(int count) override;
  PointF GetItemPosition(int index) const override;
  // Negative indexes count back from the end.
  int GetRowOfIndex(int index) const override;
  int GetColumnOfIndex(int index) const override;
  IndexRange GetVisibleRange() const override;
  bool MoveUp(bool repeat) override;
  bool MoveDown(bool repeat) override;
  bool MoveLeft(bool repeat) override;
  bool MoveRight(bool repeat) override;
  // Only an index of an item is taken.
  void SetFocusIndex(int index) override;
  void SetFirstRow(int row) override { first_row_ = row; }
  void EnsureFocusVisible() override;

 protected:
  // The first row laid out at the top of the view; -1 before any focus.
  int first_row_ = -1;
};

}  // namespace framework
