// The strip's keys, focus steps, scrolling, programmatic moves, indicators and action.

#include <array>
#include <cmath>
#include <cstdlib>

#include "framework/controls/lists/horizontal_list_view.h"
#include "framework/controls/lists/key_repeat.h"
#include "framework/controls/lists/list_sequences.h"
#include "framework/controls/lists/list_view.h"
#include "platform/clock/tick_count.h"
#include "platform/windowing/virtual_keys.h"

namespace framework {
namespace {

// An indicator that blinks shows this often, dimming to kBlinkLow in between.
constexpr int kBlinks = 3;
constexpr float kBlinkLow = 0.2F;

// The up and down keys, which the strip reports rather than acts on.
constexpr std::array<ReportedKey, 2> kUpDownKeys{{
    {platform::VK_UP, NavigateCode::NAV_UP},
    {platform::VK_DOWN, NavigateCode::NAV_DOWN},
}};

int Trunc(float value) {
  return static_cast<int>(std::trunc(value));
}

}  // namespace

platform::LRESULT CHorizontalListView::OnMessage(platform::UINT message, platform::WPARAM wparam,
                                                 platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F || !IsMessageEnabled()) {
    return 0;
  }
  if (RaiseReportedKey(message, wparam, kUpDownKeys)) {
    return 1;
  }
  if (message == platform::WM_KEYDOWN) {
    switch (wparam) {
      case platform::VK_RETURN:
        DoAction();
        return 1;
      case platform::VK_LEFT:
      case platform::VK_RIGHT:
        return OnArrowKey(wparam == platform::VK_LEFT);
      default:
        break;
    }
  } else if (message == platform::WM_KEYUP && (wparam == platform::VK_LEFT || wparam == platform::VK_RIGHT)) {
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

platform::LRESULT CHorizontalListView::OnArrowKey(bool left) {
  const platform::DWORD now = platform::GetTickCount();
  if (key_repeat_) {
    GetRepeatDuration(now);
  } else {
    key_down_time_ = now;
    repeat_duration_ = kFirstKeyMoveDuration;
  }
  bool moved = false;
  left ? MoveLeft(repeat_duration_, &moved) : MoveRight(repeat_duration_, &moved);
  if (moved) {
    RaiseNavigate(NavigateCode::NAV_FOCUS, key_repeat_ ? NavigatePhase::PHASE_REPEAT : NavigatePhase::PHASE_BEGIN);
    key_repeat_ = true;
  }
  return 1;
}

void CHorizontalListView::MoveRight(float duration, bool* moved) {
  *moved = false;
  if (moving_ || Count() < 2) {
    return;
  }
  previous_focus_ = focus_;
  moving_ = true;
  *moved = true;
  const int last = Count() - 1;
  if (free_scroll_) {
    const CControl* control = ControlAt(last);
    if (control && static_cast<float>(control->GetX()) > GetFocusX(last)) {
      ScrollBy(static_cast<float>(-item_width_), duration);
    } else {
      moving_ = false;
    }
  } else if (focus_ < last) {
    ++focus_;
    StepFocus(false, duration);
  } else if (key_repeat_) {
    // A held key stops at the end.
    moving_ = false;
    *moved = false;
  } else {
    ScrollToIndex(0, kWrapDuration, AnimationCurve::kEaseInOut);
    *moved = false;
  }
}

void CHorizontalListView::MoveLeft(float duration, bool* moved) {
  *moved = false;
  if (moving_ || Count() < 2) {
    return;
  }
  previous_focus_ = focus_;
  moving_ = true;
  *moved = true;
  if (free_scroll_) {
    // A geared strip may have released the first item: it then lies off to the left.
    const CControl* control = ControlAt(0);
    if (!control || static_cast<float>(control->GetX()) < GetFocusX(0)) {
      ScrollBy(static_cast<float>(item_width_), duration);
    } else {
      moving_ = false;
    }
  } else if (focus_ > 0) {
    --focus_;
    StepFocus(true, duration);
  } else if (key_repeat_) {
    moving_ = false;
    *moved = false;
  } else {
    ScrollToIndex(Count() - 1, kWrapDuration, AnimationCurve::kEaseInOut);
    *moved = false;
  }
}

void CHorizontalListView::StepFocus(bool left, float duration) {
  const float x_new = GetFocusX(focus_);
  CControl* entering = ControlAt(focus_);
  CControl* leaving = ControlAt(previous_focus_);
  if (!entering || !leaving || !focus_highlight_) {
    // Nothing steps, and nothing will end the move: it ends here.
    moving_ = false;
    return;
  }
  const int xf = focus_highlight_->GetX();
  float dx = 0.0F;
  if (left) {
    leaving->SetX(xf - item_width_ + focus_width_);
    dx = static_cast<float>(Trunc(x_new) - xf + item_width_);
  } else {
    leaving->SetX(xf);
    dx = static_cast<float>(Trunc(x_new) - xf - item_width_);
  }
  ScrollBy(dx, duration);
  focus_highlight_->AnimateXTo(Trunc(x_new), duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  UpdateIndicators(focus_, duration);
  PlayMoveSequence(duration);
}

void CHorizontalListView::ShowBeforeFirst() {
  CListViewItem* first = GetItem(first_realized_);
  const CControl* control = first ? first->GetControl() : nullptr;
  if (first_realized_ <= 0 || !control) {
    return;
  }
  const PointF at = control->GetPosition();
  if (at.x + static_cast<float>(item_width_) <= 0.0F) {
    return;
  }
  --first_realized_;
  CListViewItem* before = GetItem(first_realized_);
  ShowItem(before);
  if (CControl* shown = before->GetControl()) {
    shown->SetPosition(at.x - static_cast<float>(item_width_), at.y);
    shown->SetVisibility(1.0F);
  }
}

void CHorizontalListView::ShowAfterLast() {
  const int last = first_realized_ + realized_count_;
  const CControl* control = ControlAt(last);
  if (control && control->GetX() < list_width_) {
    const PointF at = control->GetPosition();
    if (CListViewItem* next = GetItem(last + 1)) {
      ShowItem(next);
      if (CControl* shown = next->GetControl()) {
        shown->SetPosition(at.x + static_cast<float>(item_width_), at.y);
        shown->SetVisibility(1.0F);
      }
    }
    ++realized_count_;
  }
  const CControl* first = ControlAt(first_realized_);
  if (first && first->GetX() + item_width_ < 0) {
    if (!short_list_) {
      ReleaseItemControl(GetItem(first_realized_));
    }
    ++first_realized_;
    --realized_count_;
  }
}

bool CHorizontalListView::MoveItem(CListViewItem* item, float dx, float duration,
                                   const AnimationCompletion* completion) {
  if (!short_list_ && platform::Failed(ShowItem(item))) {
    return false;
  }
  CControl* control = item->GetControl();
  if (!control) {
    // A released item has no place to move from.
    return false;
  }
  const PointF at = control->GetPosition();
  if (duration > 0.0F) {
    control->AnimatePosition(at.x, at.y, at.x + dx, at.y, duration, 0.0F, AnimationCurve::kSharpOut, completion);
  } else {
    control->SetPosition(at.x + dx, at.y);
    if (completion) {
      completion->Invoke();
    }
  }
  if (!short_list_) {
    const float shown = IsInView(Trunc(at.x + dx)) ? 1.0F : 0.0F;
    control->AnimateVisibilityTo(shown, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
  }
  return true;
}

void CHorizontalListView::ScrollBy(float dx, float duration) {
  if (geared_) {
    dx > 0.0F ? ShowBeforeFirst() : ShowAfterLast();
  }
  const AnimationCompletion done = MakeDelegate(this, &CHorizontalListView::OnScrollFinished);
  bool carried = false;
  int k = 0;
  while (k <= realized_count_) {
    CListViewItem* item = GetItem(first_realized_ + k);
    if (!item) {
      ++k;
      continue;
    }
    // An item that cannot be shown is passed over rather than tried again without end.
    carried = MoveItem(item, dx, duration, carried ? nullptr : &done) || carried;
    ++k;
  }
  if (geared_ && !short_list_) {
    for (int index = first_realized_ + realized_count_ + 1; index < Count(); ++index) {
      ReleaseItemControl(GetItem(index));
    }
  }
  if (!carried) {
    // No item could carry the end of the scroll: it ends now.
    OnScrollFinished();
  }
}

platform::HRESULT CHorizontalListView::OnScrollFinished() {
  moving_ = false;
  if (flick_) {
    EndPan();
  }
  flick_ = false;
  return platform::S_OK;
}

void CHorizontalListView::AnimateRun(int from, int step, float x, float duration, AnimationCurve curve) {
  for (int index = from; index >= 0 && index < Count(); index += step) {
    if (CControl* control = ControlAt(index)) {
      control->AnimateXTo(Trunc(x), duration, 0.0F, curve, nullptr);
      if (!short_list_) {
        control->AnimateVisibilityTo(IsInView(Trunc(x)) ? 1.0F : 0.0F, duration, 0.0F, AnimationCurve::kSharpOut,
                                     nullptr);
      }
    }
    x += static_cast<float>(step * item_width_);
  }
}

void CHorizontalListView::ScrollToIndex(int index, float duration, AnimationCurve curve) {
  const float x0 = GetFocusX(index);
  if (index != focus_) {
    duration = static_cast<float>(std::abs(index - focus_)) * duration * kScrollSharePerRow;
  }
  if (!short_list_) {
    LayoutAt(focus_, false);
  }
  AnimateRun(index, -1, x0, duration, curve);
  AnimateRun(index + 1, 1, x0 + static_cast<float>(focus_width_), duration, curve);
  if (focus_highlight_) {
    focus_highlight_->AnimateXTo(Trunc(x0), duration, 0.0F, curve, nullptr);
    if (skip_sequence_) {
      RestartSequence(skip_sequence_, previous_focus_ < index, duration);
    }
  }
  previous_focus_ = focus_;
  focus_ = index;
  program_move_ = true;
  PlayMoveSequence(duration);
  UpdateIndicators(index, duration);
  RaiseNavigate(NavigateCode::NAV_FOCUS, NavigatePhase::PHASE_MOVE_STARTED);
}

void CHorizontalListView::PlayMoveSequence(float duration) {
  RaiseNavigate(NavigateCode::NAV_SETTLED, NavigatePhase::PHASE_BEGIN);
  if (move_sequence_) {
    RestartSequence(move_sequence_, focus_ >= previous_focus_, duration);
  }
  if (!OnFocusChanged(duration, GetItem(focus_), GetItem(previous_focus_))) {
    moving_ = false;
  }
}

bool CHorizontalListView::OnFocusChanged(float duration, CListViewItem* new_item, CListViewItem* /*old_item*/) {
  CControl* control = new_item ? new_item->GetControl() : nullptr;
  if (!control) {
    return false;
  }
  const AnimationCompletion done = MakeDelegate(this, &CHorizontalListView::OnMoveFinished);
  return platform::Succeeded(
      control->AnimateVisibility(1.0F, 1.0F, duration + kFadeOverlap, 0.0F, AnimationCurve::kSharpOut, &done));
}

platform::HRESULT CHorizontalListView::OnMoveFinished() {
  moving_ = false;
  RaiseMoveEnd(program_move_);
  program_move_ = false;
  return platform::S_OK;
}

void CHorizontalListView::ShowIndicator(CControl* indicator, bool shown) {
  indicator->SetVisibility(shown ? 1.0F : 0.0F);
}

void CHorizontalListView::Blink(CControl* indicator, float duration) {
  for (int k = 0; k < kBlinks; ++k) {
    const auto on = static_cast<float>(2 * k);
    indicator->AnimateVisibility(0.0F, 1.0F, duration, on * duration, AnimationCurve::kSharpOut, nullptr);
    indicator->AnimateVisibility(1.0F, kBlinkLow, duration, (on + 1.0F) * duration, AnimationCurve::kSharpOut, nullptr);
  }
}

void CHorizontalListView::UpdateIndicators(int index, float duration) {
  if (geared_ || !mpi_left_ || !mpi_right_ || !npi_left_ || !npi_right_) {
    return;
  }
  npi_left_->PassThroughD(0, 0);
  npi_right_->PassThroughD(0, 0);
  if (Count() <= fitting_) {
    return;
  }
  const int half = fitting_ / 2;
  bool new_left = false;
  bool new_right = false;
  for (int i = 0; i < Count(); ++i) {
    const bool is_new = Item(i)->GetState() == CHorizontalListItem::State::kNew;
    new_left = new_left || (is_new && i < index - half);
    new_right = new_right || (is_new && i > index + half);
  }
  if (new_right) {
    ShowIndicator(mpi_right_.Get(), true);
    Blink(npi_right_.Get(), duration);
  }
  if (new_left) {
    ShowIndicator(mpi_left_.Get(), true);
    Blink(npi_left_.Get(), duration);
  }
  if (!new_left && !new_right) {
    ShowIndicator(mpi_left_.Get(), index > half);
    ShowIndicator(mpi_right_.Get(), index <= half || index < Count() - (fitting_ % 2) - half);
    ShowIndicator(npi_left_.Get(), false);
    ShowIndicator(npi_right_.Get(), false);
  }
}

void CHorizontalListView::DoAction() {
  PlayAction(action_sequence_, focus_highlight_.Get(), action_sequence_ ? SequenceSize(action_sequence_) : SizeF{},
             MakeDelegate(this, &CHorizontalListView::OnActionSequenceDone));
}

platform::HRESULT CHorizontalListView::OnActionSequenceDone() {
  EndAction(action_sequence_);
  return platform::S_OK;
}

}  // namespace framework
