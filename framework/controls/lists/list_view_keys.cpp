// The list view's key input, one-row focus steps and scrolling of the laid-out rows.

#include "framework/controls/lists/list_markers.h"
#include "framework/controls/lists/list_view.h"
#include "platform/feedback/user_signal.h"
#include "platform/windowing/virtual_keys.h"

namespace framework {

// Hidden or message-disabled lists answer 0 before the base class sees the message. Otherwise
// reported side keys come first, then the list's own keys and commands, and CControl gets whatever
// is left. A gesture reaches OnGesture only when CControl returned 0 for it, so a control that
// handled it keeps it.
platform::LRESULT CListView::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F || !IsMessageEnabled()) {
    return 0;
  }
  if (RaiseReportedKey(message, wparam, kSideKeys)) {
    return 1;
  }
  if (message == platform::WM_SIZE) {
    CancelGesture();
  } else if (message == platform::WM_KEYDOWN) {
    switch (wparam) {
      case platform::VK_RETURN:
        DoAction();
        return 1;
      case platform::VK_UP:
      case platform::VK_DOWN:
        if (!pan_) {
          ScopedFrameworkMarker marker(FrameworkMarker::kListViewMove);
          // The duration is set on a fresh press only, so every repeat of a held key uses the
          // value that press left behind.
          if (!key_repeat_) {
            key_move_duration_ = kKeyMoveDuration;
          }
          bool moved = false;
          wparam == platform::VK_UP ? MoveUp(key_move_duration_, &moved) : MoveDown(key_move_duration_, &moved);
          if (key_repeat_) {
            Invalidate();
          }
          // key_repeat_ turns on only after a step that reports a move. A press refused because
          // moving_ is still set, or one that wrapped, leaves it off, so the next WM_KEYDOWN
          // counts as a fresh press again. WM_KEYUP ends the repeat.
          if (moved) {
            RaiseNavigate(NavigateCode::NAV_FOCUS,
                          key_repeat_ ? NavigatePhase::PHASE_REPEAT : NavigatePhase::PHASE_BEGIN);
            key_repeat_ = true;
          }
        }
        return 1;
      default:
        break;
    }
  } else if (message == platform::WM_KEYUP && (wparam == platform::VK_UP || wparam == platform::VK_DOWN)) {
    key_repeat_ = false;
    return 1;
  } else if (message == platform::WM_COMMAND && HandleCommand(platform::LoWord(static_cast<platform::DWORD>(wparam)))) {
    return 1;
  }
  const platform::LRESULT result = CControl::OnMessage(message, wparam, lparam);
  if (message == platform::WM_GESTURE && result == 0) {
    return OnGesture(static_cast<platform::DWORD>(wparam));
  }
  return result;
}

// A step is refused while another move or the intro or outro runs, and with fewer than two items.
// moving_ is taken before the branches, so each path has to pass it on to an animation or release
// it. The answer goes to moved, which may be null.
void CListView::MoveDown(float duration, bool* moved) {
  bool result = false;
  if (!moving_ && GetItemCount() >= 2 && !intro_outro_) {
    moving_ = true;
    result = true;
    const int count = static_cast<int>(GetItemCount());
    // With several columns and the focus not yet shown, the first key only reveals the focus; the
    // row stays where it is.
    if (columns_ > 1 && !focus_shown_) {
      focus_shown_ = true;
      PlayMoveSequence(duration, true);
      ModeChanged().Fire(this, true);
    } else if (focus_row_ < total_rows_ - 1) {
      previous_focus_row_ = focus_row_;
      previous_focus_column_ = focus_column_;
      ++focus_row_;
      // The last row may be short. With 7 items in 3 columns, moving down from index 5 aims at
      // index 8, so the column becomes 7 % 3 - 1 = 0 and the focus lands on index 6. A remainder
      // of 0 would give -1, which is turned into the last column.
      if (GetFocusIndex() >= count) {
        focus_column_ = (count % columns_) - 1;
        if (focus_column_ < 0) {
          focus_column_ = columns_ - 1;
        }
      }
      StepFocus(false, duration);
    } else {
      result = MoveAtEnd(true);
    }
  }
  if (moved) {
    *moved = result;
  }
}

// Mirrors MoveDown, but needs no column correction: only the last row can be short, and a step up
// never enters it.
void CListView::MoveUp(float duration, bool* moved) {
  bool result = false;
  if (!moving_ && GetItemCount() >= 2 && !intro_outro_) {
    moving_ = true;
    result = true;
    if (columns_ > 1 && !focus_shown_) {
      focus_shown_ = true;
      PlayMoveSequence(duration, true);
      ModeChanged().Fire(this, true);
    } else if (focus_row_ > 0) {
      previous_focus_row_ = focus_row_;
      previous_focus_column_ = focus_column_;
      --focus_row_;
      StepFocus(true, duration);
    } else {
      result = MoveAtEnd(false);
    }
  }
  if (moved) {
    *moved = result;
  }
}

bool CListView::MoveAtEnd(bool down) {
  if (key_repeat_) {
    // A held key stops at the end.
    if (vibrate_on_bump_) {
      Bump();
    }
    moving_ = false;
    return false;
  }
  if (columns_ > 1) {
    moving_ = false;
    return true;
  }
  // A fresh press wraps to the other end.
  if (!down) {
    focus_column_ = 0;
  }
  // Moving down past the last row goes to the first, so down doubles as to_first. The scroll
  // announces its own start, and the false returned here keeps OnMessage from raising a second
  // focus event for the same press.
  ScrollToEnd(down, kWrapDuration);
  return false;
}

// Animates a step the caller has already recorded: focus_row_ is the new row and
// previous_focus_row_ the old one. The rows scroll only by the part of the step that the highlight
// does not travel itself.
void CListView::StepFocus(bool up, float duration) {
  const float y = GetRowOffset(focus_row_);
  CControl* new_control = ShownControlAt(GetFocusIndex());
  CControl* old_control = ShownControlAt(IndexOf(previous_focus_row_, focus_column_));
  if (!new_control || !old_control || !focus_) {
    // Nothing to animate: the move ends here, or every later key would be refused.
    OnMoveFinished();
    return;
  }
  const int top = focus_->GetY();
  const int target = static_cast<int>(y);
  float offset = 0;
  // With items 40 high and a highlight 60 high that stays at 100, the old item is put at 120,
  // level with the highlight's lower edge. The offset is 100 - 100 + 40 = 40, which takes it to
  // 160, just below the highlight. Had the highlight moved up to 60 instead, the offset would be
  // 0. This must precede ScrollBy, which starts from the current positions.
  if (up) {
    old_control->SetY(top - item_height_ + focus_height_);
    offset = static_cast<float>(target - top + item_height_);
  } else {
    old_control->SetY(top);
    offset = static_cast<float>(target - top - item_height_);
  }
  ScrollBy(offset, duration);
  if (!key_repeat_) {
    focus_->AnimateYTo(target, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  } else {
    focus_->SetY(target);
  }
  PlayMoveSequence(duration, true);
  // PlayMoveSequence has just replaced moving_ with the answer of OnFocusChanged. False means that
  // no fade will report the end later, so it is reported here.
  if (!moving_) {
    OnMoveFinished();
  }
}

void CListView::Bump() {
  platform::NotifyUserBriefly();
}

}  // namespace framework
