// Panning the rows of a list view, and the walks over its rows that the gestures use.

#include <cmath>

#include "framework/controls/lists/list_view.h"

namespace framework {

// Brings running animations to their end so that the pan starts from settled positions. Setting
// pan_ makes OnMessage swallow the up and down keys without moving the focus, and the start raised
// here is matched by the end that EndPan's scroll leads to.
void CListView::BeginPan() {
  if (focus_) {
    focus_->StopAllAnimations(StopMode::kComplete, true);
  }
  // Every item takes part in the pan, the focused one included.
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    if (CControl* control = ShownControlAt(index)) {
      control->StopAllAnimations(StopMode::kComplete, false);
      control->SetVisibility(1.0F);
    }
  }
  pan_ = true;
  pan_remainder_ = 0;
  previous_focus_row_ = focus_row_;
  drag_focus_ = false;
  pan_list_ = false;
  program_move_ = true;
  RaiseNavigate(NavigateCode::NAV_FOCUS, NavigatePhase::PHASE_MOVE_STARTED);
}

// Turns finger pixels into whole rows and carries the rest over. With items 40 high, a remainder
// of 10 and dy = 75, rows is 2.125: the focus goes back 2 rows and 5 pixels remain. A positive dy
// moves towards earlier rows.
void CListView::PanBy(float dy) {
  if (dy == 0 || total_rows_ < 1) {
    return;
  }
  const float rows = (pan_remainder_ + dy) / static_cast<float>(item_height_);
  int moved = static_cast<int>(rows);
  const int old_row = focus_row_;
  int new_row = old_row - moved;
  bool clamped = false;
  // At an end, moved is cut to the rows really available and the overshoot stays in the remainder.
  // From row 1, dy = 100 with items 40 high gives 2.5 rows; one is used and 1.5 * 40 = 60 pixels
  // are kept, which a reversed drag has to use up first.
  if (new_row < 0) {
    new_row = 0;
    moved = old_row;
    clamped = true;
  } else if (new_row >= total_rows_) {
    new_row = total_rows_ - 1;
    moved = old_row - new_row;
    clamped = true;
  }
  pan_remainder_ = (rows - static_cast<float>(moved)) * static_cast<float>(item_height_);
  focus_row_ = new_row;
  LayoutAroundFocus(new_row, pan_remainder_, clamped);
  if (new_row != old_row) {
    previous_focus_row_ = old_row;
  }
}

// The highlight moves first because PanBy lays the rows out around its current y.
void CListView::DragFocusBy(float dy) {
  if (focus_) {
    focus_->SetY(focus_->GetY() + static_cast<int>(dy));
  }
  PanBy(dy);
}

// Stacks all rows around the highlight. The focused row is centred in it and ignores the offset: a
// highlight of 60 and items of 40 put it 10 below the top. When clamped it follows the offset
// instead, so the list can be seen pulling past its end.
void CListView::LayoutAroundFocus(int row, float offset, bool clamped) {
  const float top = focus_ ? static_cast<float>(focus_->GetY()) : 0.0F;
  const auto item = static_cast<float>(item_height_);
  float focused = top + static_cast<float>((focus_height_ - item_height_) >> 1);
  if (clamped) {
    focused = row == 0 ? top + static_cast<float>(focus_height_) - item + offset : top + offset;
  }
  SetRowY(row, focused);
  float y = top + offset;
  for (int above = row - 1; above >= 0; --above) {
    y -= item;
    SetRowY(above, y);
  }
  // visible_rows_ counts the rows after top_row_, so total_rows_ - 1 marks every row as laid out.
  top_row_ = 0;
  visible_rows_ = total_rows_ - 1;
  y = top + offset + static_cast<float>(focus_height_);
  for (int below = row + 1; below < total_rows_; ++below, y += item) {
    SetRowY(below, y);
  }
}

void CListView::SetRowY(int row, float y) {
  for (int column = 0; column < columns_; ++column) {
    if (CControl* control = ControlAt(IndexOf(row, column))) {
      control->SetPosition(static_cast<float>(control->GetX()), y);
    }
  }
}

// Settles the rows on the row the pan reached. pan_ is cleared last, so the list still counts as
// panning while the scroll is set up.
void CListView::EndPan() {
  ScrollToIndex(GetFocusIndex(), kPanSettleDuration, false, AnimationCurve::kEaseInOut);
  pan_remainder_ = 0;
  pan_ = false;
}

// Walks from top_row_ to the first item that is missing or has no control, looking at most two
// rows past the recorded bottom. last_index may lie in a partly filled row, while last_row counts
// complete rows only: 7 items in 3 columns from row 0 give index 6 and row 1. If not even one row
// is complete, last_row is top_row_ - 1.
void CListView::GetVisibleRange(int* last_index, int* last_row) {
  const int count = static_cast<int>(GetItemCount());
  int last = IndexOf(top_row_, 0);
  int complete = 0;
  bool stopped = false;
  for (int row = top_row_; row < top_row_ + visible_rows_ + 3 && !stopped; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const int index = IndexOf(row, column);
      if (index >= count || !ControlAt(index)) {
        stopped = true;
        break;
      }
      last = index;
    }
    if (!stopped) {
      ++complete;
    }
  }
  if (last_index) {
    *last_index = last;
  }
  if (last_row) {
    *last_row = top_row_ + complete - 1;
  }
}

// Depth first: each child is tested before its own descendants, and the control passed in is not
// tested itself.
CControl* CListView::FindDescendantOfType(CControl* control, TypeId type) {
  if (!control) {
    return nullptr;
  }
  for (std::uint32_t index = 0; index < control->GetChildCount(); ++index) {
    CControl* child = control->GetChildAt(index);
    if (!child) {
      continue;
    }
    if (child->IsKindOf(type)) {
      return child;
    }
    if (CControl* found = FindDescendantOfType(child, type)) {
      return found;
    }
  }
  return nullptr;
}

// Stops at the first failure, leaving the columns before it already moved.
platform::HRESULT CListView::OffsetRow(int row, float dy) {
  for (int column = 0; column < columns_; ++column) {
    if (CControl* control = ControlAt(IndexOf(row, column))) {
      const PointF position = control->GetPosition();
      RETURN_IF_FAILED(control->SetPosition(position.x, position.y + dy));
    }
  }
  return platform::S_OK;
}

// OnMoveFinished clears both values, so this turns false as soon as the flick's move ends.
bool CListView::IsFlickScrolling() const {
  return moving_ && IsVertical(flick_direction_);
}

}  // namespace framework
