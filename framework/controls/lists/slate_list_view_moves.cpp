// The Slate list's keys, row steps, programmatic moves, focus transition and action.

#include <cmath>
#include <cstdlib>

#include "framework/controls/lists/key_repeat.h"
#include "framework/controls/lists/list_markers.h"
#include "framework/controls/lists/list_sequences.h"
#include "framework/controls/lists/slate_list_view.h"
#include "platform/clock/tick_count.h"
#include "platform/windowing/virtual_keys.h"

namespace framework {
namespace {

// Share of a faded move after which the edge rows dim.
constexpr float kFadeDelayShare = 0.9F;
// The newly focused item fades out from this visibility as the move ends.
constexpr float kFocusFadeStart = 0.2F;

}  // namespace

platform::LRESULT CSlateListView::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F || intro_outro_) {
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
          OnVerticalKey(wparam == platform::VK_UP);
        }
        return 1;
      default:
        break;
    }
  } else if (message == platform::WM_KEYUP) {
    if (OnKeyUp(wparam) != 0) {
      return 1;
    }
  }
  // This handling replaces the list view's; what it leaves goes to the control part.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  const platform::LRESULT result = CControl::OnMessage(message, wparam, lparam);
  if (message == platform::WM_GESTURE && result == 0) {
    return OnGesture(static_cast<platform::DWORD>(wparam));
  }
  return result;
}

platform::HRESULT CSlateListView::OnVerticalKey(bool up) {
  ScopedFrameworkMarker marker(FrameworkMarker::kListViewMove);
  const platform::DWORD now = platform::GetTickCount();
  if (key_repeat_) {
    UpdateRepeatDuration(now);
  } else {
    if (moving_) {
      EndRunningMove();
    }
    key_down_time_ = now;
    repeat_duration_ = kFirstKeyMoveDuration;
  }
  bool moved = false;
  up ? MoveUp(repeat_duration_, &moved) : MoveDown(repeat_duration_, &moved);
  if (moved) {
    RaiseNavigate(NavigateCode::NAV_FOCUS, key_repeat_ ? NavigatePhase::PHASE_REPEAT : NavigatePhase::PHASE_BEGIN);
    key_repeat_ = true;
  }
  return platform::S_OK;
}

platform::LRESULT CSlateListView::OnKeyUp(platform::WPARAM key) {
  switch (key) {
    case platform::VK_UP:
    case platform::VK_DOWN:
      key_repeat_ = false;
      return 1;
    case platform::VK_F1:
      RaiseNavigate(NavigateCode::NAV_SOFTKEY1, NavigatePhase::PHASE_BEGIN);
      return 1;
    case platform::VK_F2:
      RaiseNavigate(NavigateCode::NAV_SOFTKEY2, NavigatePhase::PHASE_BEGIN);
      return 1;
    default:
      return 0;
  }
}

void CSlateListView::UpdateRepeatDuration(platform::DWORD now) {
  repeat_duration_ = HeldKeyMoveDuration(now - key_down_time_);
}

void CSlateListView::MoveDown(float duration, bool* moved) {
  bool result = false;
  const int count = static_cast<int>(GetItemCount());
  if (!moving_ && !intro_outro_ && count >= 2) {
    moving_ = true;
    if (columns_ > 1 && !focus_shown_) {
      focus_shown_ = true;
      PlayMoveSequence(duration, true);
      result = true;
      ModeChanged().Fire(this, true);
    } else if (focus_row_ < total_rows_ - 1) {
      previous_focus_row_ = focus_row_;
      previous_focus_column_ = focus_column_;
      ++focus_row_;
      if (GetFocusIndex() >= count) {
        focus_column_ = (count % columns_) - 1;
        if (focus_column_ < 0) {
          focus_column_ = columns_ - 1;
        }
      }
      StepFocus(false, duration);
      result = true;
    } else if (!key_repeat_ && columns_ == 1) {
      intro_outro_ = true;
      ScrollToEnd(true, kWrapDuration);
    } else {
      // A held key stops at the end; a list of several columns does not wrap.
      moving_ = false;
    }
  }
  if (moved) {
    *moved = result;
  }
}

void CSlateListView::MoveUp(float duration, bool* moved) {
  bool result = false;
  if (!moving_ && !intro_outro_ && GetItemCount() >= 2) {
    moving_ = true;
    if (columns_ > 1 && !focus_shown_) {
      focus_shown_ = true;
      ScrollToEnd(false, kWrapDuration);
      ModeChanged().Fire(this, true);
    } else if (focus_row_ >= 1) {
      previous_focus_row_ = focus_row_;
      previous_focus_column_ = focus_column_;
      --focus_row_;
      StepFocus(true, duration);
      result = true;
    } else if (!key_repeat_ && columns_ == 1) {
      focus_column_ = 0;
      intro_outro_ = true;
      ScrollToEnd(false, kWrapDuration);
    } else {
      moving_ = false;
    }
  }
  if (moved) {
    *moved = result;
  }
}

void CSlateListView::StepFocus(bool up, float duration) {
  const float y_new = GetRowOffset(focus_row_);
  if (moving_) {
    EndRunningMove();
  }
  CListViewItem* item = GetItem(IndexOf(focus_row_, focus_column_));
  if (!item) {
    return;
  }
  const bool was_realised = item->GetControl() != nullptr;
  if (!was_realised) {
    ShowItem(item);
  }
  const CListViewItem* leaving = GetItem(IndexOf(previous_focus_row_, focus_column_));
  if (!leaving || !item->GetControl() || !leaving->GetControl() || !focus_) {
    return;
  }
  const float y_old = GetRowOffset(up ? focus_row_ + 1 : focus_row_ - 1);
  const auto h = static_cast<float>(item_height_);
  leaving->GetControl()->SetY(static_cast<int>(GetLeavingItemOffset(up, static_cast<float>(focus_height_), h, y_old)));
  ScrollBy(GetStepScrollDistance(up, h, y_old, y_new), duration);
  focus_->PassThroughD(0, 0);
  if (duration > 0.0F) {
    focus_->AnimateYTo(static_cast<int>(y_new), duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  } else {
    focus_->SetY(static_cast<int>(y_new));
  }
  PlayMoveSequence(duration, was_realised);
}

float CSlateListView::GetLeavingItemOffset(bool up, float focus_height, float item_height, float old_offset) {
  return up ? focus_height + old_offset - item_height : old_offset;
}

float CSlateListView::GetStepScrollDistance(bool up, float item_height, float old_offset, float new_offset) {
  return up ? std::trunc(item_height - (old_offset - new_offset)) : std::trunc((new_offset - old_offset) - item_height);
}

platform::HRESULT CSlateListView::PlayMoveSequence(float duration, bool animate) {
  return PlayFocusTransition(duration, animate, 0.0F);
}

platform::HRESULT CSlateListView::PlayFocusTransition(float duration, bool animate, float delay) {
  move_open_ = true;
  RaiseNavigate(NavigateCode::NAV_SETTLED, NavigatePhase::PHASE_BEGIN);
  if (move_sequence_) {
    RestartSequence(move_sequence_.Get(), GetFocusIndex() >= IndexOf(previous_focus_row_, previous_focus_column_),
                    duration);
  }
  CControl* focused = columns_ == 1 ? ControlAt(GetFocusIndex()) : nullptr;
  if (focused) {
    focused->StopVisibilityAnimation(StopMode::kFreeze);
    const AnimationCompletion finished = MakeDelegate(this, &CSlateListView::OnMoveFinished);
    // The moving flag is left as the step left it: set, it would refuse a held key's next move.
    if (animate && duration > 0.0F &&
        platform::Succeeded(focused->AnimateVisibility(kFocusFadeStart, 0.0F, duration - delay, delay,
                                                       AnimationCurve::kEaseOut, &finished))) {
      return platform::S_OK;
    }
    focused->SetVisibility(0.0F);
    OnMoveFinished();
  }
  moving_ = false;
  return platform::S_OK;
}

platform::HRESULT CSlateListView::OnMoveFinished() {
  moving_ = false;
  move_open_ = false;
  flick_direction_ = FlickDirection::kNone;
  RaiseMoveEnd(program_move_);
  program_move_ = false;
  return platform::S_OK;
}

void CSlateListView::StopMoveAnimations(StopMode mode) {
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    if (CControl* control = ControlAt(index)) {
      control->StopAllAnimations(mode, false);
    }
  }
  if (focus_) {
    focus_->StopAllAnimations(mode, false);
  }
  StopAllAnimations(mode, false);
  intro_outro_ = false;
  moving_ = false;
}

void CSlateListView::EndRunningMove() {
  // Completing the animations may already have ended the move; its end events are raised once.
  StopMoveAnimations(StopMode::kComplete);
  if (move_open_) {
    OnMoveFinished();
  }
}

platform::HRESULT CSlateListView::ScrollToIndex(int index, float duration, bool fade, AnimationCurve curve) {
  if (index < 0 || index >= static_cast<int>(GetItemCount())) {
    return platform::S_OK;
  }
  // Also when no move runs: what an intro left scheduled must not undo this move.
  EndRunningMove();
  return MoveToIndex(index, duration, fade, curve);
}

platform::HRESULT CSlateListView::ScrollToEnd(bool to_first, float duration) {
  return MoveToIndex(to_first ? 0 : IndexOf(total_rows_ - 1, 0), duration, false, AnimationCurve::kEaseInOut);
}

platform::HRESULT CSlateListView::MoveToIndex(int index, float duration, bool fade, AnimationCurve curve) {
  const int count = static_cast<int>(GetItemCount());
  if (index < 0 || index >= count) {
    intro_outro_ = false;
    moving_ = false;
    return platform::S_OK;
  }
  const int row = RowOf(index);
  const float y0 = ComputeRowOffset(row, row);
  moving_ = true;
  if (row != focus_row_) {
    duration = static_cast<float>(std::abs(row - focus_row_)) * duration * kScrollSharePerRow;
  }
  const float fade_delay = fade ? duration * kFadeDelayShare : 0.0F;
  previous_focus_row_ = focus_row_;
  previous_focus_column_ = focus_column_;
  focus_row_ = row;
  focus_column_ = index % columns_;
  MoveHighlightTo(y0, duration, curve);
  for (int item = 0; item < count; ++item) {
    CControl* control = ShownControlAt(item);
    if (!control) {
      continue;
    }
    const int item_row = RowOf(item);
    float y = y0 + static_cast<float>((item_row - row) * item_height_);
    if (item_row > row) {
      y += static_cast<float>(focus_height_ - item_height_);
    }
    const PointF position{control->GetPosition().x, y};
    if (duration > 0.0F) {
      control->AnimateYTo(static_cast<int>(y), duration, 0.0F, curve, nullptr);
    } else {
      control->SetY(static_cast<int>(y));
    }
    if (fade) {
      control->SetVisibility(1.0F);
    }
    if (item != index) {
      OnItemPlaced(item, control, duration - fade_delay, position, fade_delay);
    }
  }
  program_move_ = true;
  RaiseNavigate(NavigateCode::NAV_FOCUS, NavigatePhase::PHASE_MOVE_STARTED);
  return PlayFocusTransition(duration, true, fade_delay);
}

void CSlateListView::MoveHighlightTo(float y0, float duration, AnimationCurve curve) {
  // A wrap runs until the highlight arrives; when its animation does not start, it ends at once.
  bool wrap_timed = false;
  if (focus_) {
    focus_->PassThroughD(0, 0);
    const AnimationCompletion arrived = MakeDelegate(this, &CSlateListView::OnWrapFinished);
    wrap_timed = duration > 0.0F &&
                 platform::Succeeded(focus_->AnimateYTo(static_cast<int>(y0), duration, 0.0F, curve, &arrived));
    if (!wrap_timed) {
      focus_->SetY(static_cast<int>(y0));
    }
    if (skip_sequence_) {
      RestartSequence(skip_sequence_, previous_focus_row_ < focus_row_, duration);
    }
  }
  if (!wrap_timed) {
    intro_outro_ = false;
  }
}

platform::HRESULT CSlateListView::OnWrapFinished() {
  intro_outro_ = false;
  return platform::S_OK;
}

void CSlateListView::DoAction() {
  bool act_now = false;
  if (action_sequence_) {
    CControlSequence* sequence = action_sequence_.Get();
    sequence->Stop();
    if (!sequence->StepsOntoLastFrame()) {
      act_now = true;
    } else {
      sequence->SetActionCallbackSimple(static_cast<int>(sequence->GetTotalFrames()) - 1,
                                        [this] { OnActionSequenceDone(); });
      sequence->SetVisibility(1.0F);
      sequence->Play(kHighlightSequenceDuration);
    }
  }
  RaiseNavigate(NavigateCode::NAV_ACTION, NavigatePhase::PHASE_BEGIN);
  if (act_now) {
    OnActionSequenceDone();
  }
}

platform::HRESULT CSlateListView::OnActionSequenceDone() {
  if (action_sequence_) {
    action_sequence_->SetVisibility(0.0F);
  }
  RaiseNavigate(NavigateCode::NAV_ACTION, NavigatePhase::PHASE_END);
  return platform::S_OK;
}

}  // namespace framework
