// The list view's intro and outro animations.

#include "framework/controls/lists/list_view.h"

namespace framework {
namespace {

constexpr float kIntroDuration = 0.5F;
constexpr float kIntroColumnDelay = 0.1F;
constexpr float kOutroDuration = 0.2F;
constexpr float kOutroColumnDelay = 0.05F;
// The lowest visible row swings by this share of the list's width, 120 pixels in a list 480 wide;
// the rows above it swing less.
constexpr float kOutroSwingShare = 0.25F;

}  // namespace

// Works through the rows in order and stops at the first missing control, so on failure the rows
// before it are already stopped and, with `hide`, invisible. The completion is raised before the
// error returns, because no animation will start that could report the end.
platform::HRESULT CListView::PrepareRowAnimation(int last_row, StopMode mode, bool hide) {
  for (int row = top_row_; row <= last_row; ++row) {
    for (int column = 0; column < columns_; ++column) {
      CControl* control = ControlAt(IndexOf(row, column));
      if (!control) {
        RaiseAnimationCompleted();
        return platform::E_OUTOFMEMORY;
      }
      if (hide) {
        control->SetVisibility(0.0F);
      }
      control->StopAllAnimations(mode, false);
    }
  }
  return platform::S_OK;
}

platform::HRESULT CListView::PlayIntroAnimation(float delay) {
  // A rebuild leaves a move running whose end the intro's stop would swallow.
  if (moving_) {
    OnMoveFinished();
  }
  if (GetItemCount() == 0) {
    RaiseAnimationCompleted();
    return platform::S_OK;
  }
  if (focus_) {
    focus_->SetVisibility(0.0F);
  }
  intro_outro_ = true;
  int last_index = 0;
  int last_row = 0;
  GetVisibleRange(&last_index, &last_row);
  // Success also proves that every item from the top row to last_row has a control, which the loop
  // below relies on when it uses ControlAt without a null check.
  RETURN_IF_FAILED(PrepareRowAnimation(last_row, StopMode::kEndUnlessSet, true));
  // The last item animated reports the end, also when the last row is incomplete.
  const int callback_index = last_row >= top_row_ ? IndexOf(last_row, columns_ - 1) : -1;
  if (callback_index < 0) {
    RaiseAnimationCompleted();
    return platform::S_OK;
  }
  const AnimationCompletion done = MakeDelegate(this, &CListView::RaiseAnimationCompleted);
  float start = delay;
  for (int row = top_row_; row <= last_row; ++row) {
    // `start` runs on from row to row instead of restarting. With two columns and no delay, the
    // first row starts at 0 and 0.1 s, the second at 0.2 and 0.3 s.
    for (int column = 0; column < columns_; ++column, start += kIntroColumnDelay) {
      const int index = IndexOf(row, column);
      CControl* control = ControlAt(index);
      const int y = control->GetY();
      // The current y is the resting place, so the layout must be final before this runs. An item
      // resting at 200 with a height of 80 slides from 120 to 200.
      control->AnimateY(y - item_height_, y, kIntroDuration, start, AnimationCurve::kSharpOut, nullptr);
      control->AnimateVisibilityTo(1.0F, kIntroDuration, start, AnimationCurve::kSharpOut,
                                   index == callback_index ? &done : nullptr);
    }
    if (row == focus_row_ && focus_) {
      focus_->AnimateVisibility(0.0F, 1.0F, kIntroDuration, 0.0F, AnimationCurve::kSharpOut, nullptr);
    }
  }
  return platform::S_OK;
}

platform::HRESULT CListView::PlayOutroAnimation(bool swing_right) {
  const int count = static_cast<int>(GetItemCount());
  if (count == 0) {
    RaiseAnimationCompleted();
    return platform::S_OK;
  }
  if (moving_ || key_repeat_) {
    if (focus_) {
      focus_->StopAllAnimations(StopMode::kComplete, false);
    }
    moving_ = false;
    key_repeat_ = false;
  }
  int last_index = 0;
  int last_row = 0;
  GetVisibleRange(&last_index, &last_row);
  RETURN_IF_FAILED(PrepareRowAnimation(last_row, StopMode::kComplete, false));
  const int callback_index = swing_right ? 0 : (count < columns_ ? count - 1 : columns_ - 1);
  const int rows = last_row - top_row_;
  // The shift grows evenly from 0 in the top row. With a width of 480 and five rows, `rows` is 4
  // and the step 30, giving 0, 30, 60, 90 and 120 pixels. A single row would divide by zero, so it
  // gets no shift.
  const float step = rows > 0 ? static_cast<float>(list_width_) * kOutroSwingShare / static_cast<float>(rows) : 0.0F;
  const AnimationCompletion done = MakeDelegate(this, &CListView::RaiseAnimationCompleted);
  for (int r = 0; r <= rows; ++r) {
    const float shift = static_cast<float>(r) * step;
    float delay = 0;
    for (int c = 0; c < columns_; ++c, delay += kOutroColumnDelay) {
      // The delay restarts in each row, so a column moves as one; a right swing begins with the
      // leftmost column, a left swing with the rightmost.
      const int column = swing_right ? c : columns_ - c - 1;
      const int index = IndexOf(top_row_ + r, column);
      const int x0 = column * item_width_;
      const int x1 = static_cast<int>(static_cast<float>(x0) + (swing_right ? shift : -shift));
      CControl* control = ControlAt(index);
      if (!control) {
        continue;
      }
      const bool reports = index == callback_index;
      intro_outro_ = intro_outro_ || reports;
      // The way back is delayed by the length of the way out: at a column delay of 0.05 s the item
      // leaves from 0.05 to 0.25 s and returns from 0.25 to 0.45 s. The completion hangs on this
      // second leg, so the end is not reported while the item is still displaced.
      control->AnimateX(x1, x0, kOutroDuration, delay + kOutroDuration, AnimationCurve::kSharpOut,
                        reports ? &done : nullptr);
      control->AnimateX(x0, x1, kOutroDuration, delay, AnimationCurve::kSharpOut, nullptr);
      if (index == GetFocusIndex() && focus_) {
        focus_->AnimateX(x1, x0, kOutroDuration, delay + kOutroDuration, AnimationCurve::kSharpOut, nullptr);
        focus_->AnimateX(x0, x1, kOutroDuration, delay, AnimationCurve::kSharpOut, nullptr);
      }
    }
  }
  return platform::S_OK;
}

}  // namespace framework
