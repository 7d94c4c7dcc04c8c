// Scrolling the laid-out rows of a list view.

#include <algorithm>

#include "framework/controls/lists/list_view.h"

namespace framework {

// The control passed in must be the one in column 0, because x starts from it. Columns without a
// control are skipped, but x still advances, so the others keep their places.
void CListView::PlaceRowBelow(int row, const CControl& above) {
  const float y = static_cast<float>(above.GetY() + item_height_);
  int x = above.GetX();
  for (int column = 0; column < columns_; ++column, x += item_width_) {
    if (CControl* control = ShownControlAt(IndexOf(row, column))) {
      control->SetPosition(static_cast<float>(x), y);
      control->SetVisibility(1.0F);
    }
  }
}

void CListView::PlaceRowAbove(int row, const CControl& below) {
  const float y = static_cast<float>(below.GetY() - item_height_);
  int x = below.GetX();
  for (int column = 0; column < columns_; ++column, x += item_width_) {
    if (CControl* control = ShownControlAt(IndexOf(row, column))) {
      control->SetPosition(static_cast<float>(x), y);
      control->SetVisibility(1.0F);
    }
  }
}

void CListView::ReleaseRow(int row) {
  for (int column = 0; column < columns_; ++column) {
    ReleaseItemControl(GetItem(IndexOf(row, column)));
  }
}

// The rows top_row_ to top_row_ + visible_rows_ form the window of laid-out rows. A call adds at
// most one row at the edge scrolled into view, shifts the window's rows by offset and releases the
// items after it. During key repeat the rows jump and moving_ stays false.
platform::HRESULT CListView::ScrollBy(float offset, float duration) {
  moving_ = !key_repeat_;
  if (offset <= 0) {
    const int bottom = top_row_ + visible_rows_;
    const CControl* last = ControlAt(IndexOf(bottom, 0));
    // The new row is placed before the shift, so it slides in with the others. It is needed only
    // while the bottom row starts above the list's lower edge and another row exists.
    if (last && last->GetY() < list_height_ && bottom + 1 < total_rows_) {
      PlaceRowBelow(bottom + 1, *last);
      ++visible_rows_;
    }
    const CControl* first = ControlAt(IndexOf(top_row_, 0));
    // A top row wholly above the list is released before top_row_ advances. Lowering visible_rows_
    // as well keeps the bottom row the same.
    if (first && first->GetY() + item_height_ < 0) {
      ReleaseRow(top_row_);
      ++top_row_;
      --visible_rows_;
    }
  } else if (top_row_ > 0) {
    const CControl* first = ControlAt(IndexOf(top_row_, 0));
    if (first && first->GetY() + item_height_ > 0) {
      PlaceRowAbove(top_row_ - 1, *first);
      // visible_rows_ stays as it is, so the window also loses its last row: from rows 3 to 8 it
      // becomes 2 to 7, and row 8 is released by the final loop.
      --top_row_;
    }
  }
  // The end is exclusive and capped at the item count, since the last row may be short. In one
  // column, top row 2 with 5 rows after it gives indices 2 to 7.
  const int end = std::min(IndexOf(top_row_ + visible_rows_ + 1, 0), static_cast<int>(GetItemCount()));
  for (int index = IndexOf(top_row_, 0); index < end; ++index) {
    CControl* control = ShownControlAt(index);
    if (!control) {
      continue;
    }
    const PointF from = control->GetPosition();
    if (moving_) {
      control->AnimatePosition(from.x, from.y, from.x, from.y + offset, duration, 0.0F, AnimationCurve::kSharpOut,
                               nullptr);
    } else {
      control->SetPosition(from.x, from.y + offset);
    }
  }
  for (int index = std::max(end, 0); index < static_cast<int>(GetItemCount()); ++index) {
    ReleaseItemControl(GetItem(index));
  }
  return platform::S_OK;
}

}  // namespace framework
