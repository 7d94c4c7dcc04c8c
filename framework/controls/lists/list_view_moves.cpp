// Programmatic focus moves, the focus change of the items, the end of a move and the action.

#include <cstdlib>

#include "framework/controls/lists/list_sequences.h"
#include "framework/controls/lists/list_view.h"

namespace framework {

// An index out of range is no error: S_OK comes back, nothing moves and no event is raised.
// Otherwise the time grows with the number of rows crossed, so a move within the focused row takes
// 0.
platform::HRESULT CListView::ScrollToIndex(int index, float duration, bool /*fade*/, AnimationCurve curve) {
  if (index < 0 || index >= static_cast<int>(GetItemCount())) {
    return platform::S_OK;
  }
  const int target_row = RowOf(index);
  const float y0 = GetRowOffset(target_row);
  const float move = static_cast<float>(std::abs(target_row - focus_row_)) * duration * kScrollSharePerRow;
  // This needs the old focus, so it has to run before focus_row_ and focus_column_ change below.
  LayoutAt(focus_row_, focus_column_);
  float y = y0;
  for (int row = target_row; row >= 0; --row, y -= static_cast<float>(item_height_)) {
    AnimateRowTo(row, y, move, curve);
  }
  // Rows after the target start below the taller highlight. With y0 = 100, items 40 high and a
  // highlight of 60, the rows above go to 60 and 20, the target to 100 and the rows below to 160
  // and 200.
  y = y0 + static_cast<float>(focus_height_);
  for (int row = target_row + 1; row < total_rows_; ++row, y += static_cast<float>(item_height_)) {
    AnimateRowTo(row, y, move, curve);
  }
  if (focus_) {
    focus_->AnimateYTo(static_cast<int>(y0), move, 0.0F, curve, nullptr);
    if (skip_sequence_) {
      RestartSequence(skip_sequence_, focus_row_ < target_row, move);
    }
  }
  // The old focus is saved only now because the skip sequence above still compares it with the
  // target. PlayMoveSequence then reads both the old and the new position.
  previous_focus_row_ = focus_row_;
  previous_focus_column_ = focus_column_;
  focus_row_ = target_row;
  focus_column_ = index % columns_;
  program_move_ = true;
  // The start is announced before the focus change, which may end the move at once.
  RaiseNavigate(NavigateCode::NAV_FOCUS, NavigatePhase::PHASE_MOVE_STARTED);
  PlayMoveSequence(move, true);
  FinishUnansweredMove();
  return platform::S_OK;
}

// Stops at the first index past the last item, which is how a short last row ends.
void CListView::AnimateRowTo(int row, float y, float duration, AnimationCurve curve) {
  for (int column = 0; column < columns_; ++column) {
    const int index = IndexOf(row, column);
    if (index >= static_cast<int>(GetItemCount())) {
      return;
    }
    if (CControl* control = ShownControlAt(index)) {
      control->AnimateYTo(static_cast<int>(y), duration, 0.0F, curve, nullptr);
    }
  }
}

// Ends a programmatic move for which no fade was started. The program_move_ test prevents a second
// end: a move of duration 0 may already have gone through OnMoveFinished, which clears the flag.
void CListView::FinishUnansweredMove() {
  if (program_move_ && !moving_) {
    OnMoveFinished();
  }
}

// The far end is the first item of the last row, not the last item: 8 items in 3 columns give
// index 6.
platform::HRESULT CListView::ScrollToEnd(bool to_first, float duration) {
  const int index = to_first ? 0 : IndexOf(total_rows_ - 1, 0);
  return ScrollToIndex(index, duration, false, AnimationCurve::kEaseInOut);
}

// Needs the previous and current focus already set. It overwrites moving_ with the result of
// OnFocusChanged, so afterwards callers can read from moving_ whether an end is still to come.
platform::HRESULT CListView::PlayMoveSequence(float duration, bool /*animate*/) {
  RaiseNavigate(NavigateCode::NAV_SETTLED, NavigatePhase::PHASE_BEGIN);
  if (move_sequence_ && focus_) {
    PlaySequenceUnder(move_sequence_.Get(), focus_.Get(), move_sequence_size_,
                      GetFocusIndex() >= IndexOf(previous_focus_row_, previous_focus_column_));
  }
  moving_ =
      OnFocusChanged(duration, GetItem(GetFocusIndex()), GetItem(IndexOf(previous_focus_row_, previous_focus_column_)));
  return platform::S_OK;
}

// Swaps the old and new items in a single-column list: the old one fades in as the new one fades
// out beneath the highlight. True means a fade is running that will call OnMoveFinished; on false
// no callback is pending.
bool CListView::OnFocusChanged(float duration, CListViewItem* new_item, CListViewItem* old_item) {
  if (columns_ != 1) {
    return false;
  }
  const bool animate = !key_repeat_ && duration != 0.0F;
  // When the old and new items are the same, the fade-in is skipped, since that item is about to
  // be hidden.
  if (old_item && old_item != new_item && old_item->GetControl()) {
    CControl* control = old_item->GetControl();
    control->StopVisibilityAnimation(StopMode::kFreeze);
    if (animate) {
      control->AnimateVisibility(0.0F, 1.0F, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
    } else {
      control->SetVisibility(1.0F);
    }
  }
  if (!new_item || !new_item->GetControl()) {
    return false;
  }
  CControl* control = new_item->GetControl();
  if (animate) {
    const AnimationCompletion done = MakeDelegate(this, &CListView::OnMoveFinished);
    return platform::Succeeded(
        control->AnimateVisibility(1.0F, 0.0F, duration + kFadeOverlap, 0.0F, AnimationCurve::kSharpOut, &done));
  }
  control->SetVisibility(0.0F);
  // During key repeat the end is left to the caller, which sees moving_ false and finishes the
  // move.
  if (!key_repeat_) {
    OnMoveFinished();
  }
  return false;
}

// The common end of a move. moving_ is already false when RaiseMoveEnd runs, while program_move_
// is cleared only after it has been passed on.
platform::HRESULT CListView::OnMoveFinished() {
  moving_ = false;
  flick_direction_ = FlickDirection::kNone;
  RaiseMoveEnd(program_move_);
  program_move_ = false;
  return platform::S_OK;
}

// Starts the action sequence; EndAction follows from its completion in OnActionSequenceDone, not
// from here.
void CListView::DoAction() {
  PlayAction(action_sequence_.Get(), focus_.Get(), action_sequence_size_,
             MakeDelegate(this, &CListView::OnActionSequenceDone));
}

platform::HRESULT CListView::OnActionSequenceDone() {
  EndAction(action_sequence_.Get());
  return platform::S_OK;
}

}  // namespace framework
