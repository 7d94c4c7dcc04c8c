/*
 * Places and fades the rows of a list around a highlight that stays at one y. ComputeRowOffset and
 * GetDepthVisibility supply positions and fades, and OnItemPlaced applies the fade to each placed
 * row. Wraps and taps first end the running move, then hand the target to MoveToIndex; the intro
 * animates the rows itself and finishes through PlayFocusTransition. Mouse and gesture messages
 * pass through OnMessage before the Slate list, with tap_tracked_ linking a press that stopped a
 * flick to the select it must swallow. The move state, moving_, move_open_ and flick_direction_,
 * is shared with the base classes.
 */
#include "framework/controls/lists/quartz_list_view.h"

#include <cmath>

#include "platform/base/types.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/messages.h"

namespace framework {
namespace {

constexpr float kIntroSlideDuration = 0.25F;
// The intro's fade-in is a jump: the slide shows the row coming.
constexpr float kIntroFadeDuration = 0.001F;
constexpr float kTapFocusDuration = 0.2F;

}  // namespace

bool CQuartzListView::IsKindOf(TypeId type) const {
  return type == kTypeId || CSlateListView::IsKindOf(type);
}

// With a visible height of 400, a highlight of 60 and items of 40, the focus row sits at 170. The
// rows before it go to 130 and 90, those after it to 230 and 270, since the first row below has to
// clear the whole highlight.
float CQuartzListView::ComputeRowOffset(int row, int focus_row) {
  const int base = MiddleOffset();
  if (row < focus_row) {
    return static_cast<float>(base - ((focus_row - row) * item_height_));
  }
  if (row > focus_row) {
    return static_cast<float>(base + focus_height_ + ((row - focus_row - 1) * item_height_));
  }
  return static_cast<float>(base);
}

float CQuartzListView::GetLeavingItemOffset(bool up, float /*focus_height*/, float item_height, float old_offset) {
  return up ? old_offset - item_height : std::trunc(item_height + old_offset);
}

// The sign follows the direction in which the rows travel: moving the focus up shifts them down by
// one item, moving it down shifts them up.
float CQuartzListView::GetStepScrollDistance(bool up, float item_height, float /*old_offset*/, float /*new_offset*/) {
  return up ? std::trunc(item_height) : -item_height;
}

// For a height of 400, a highlight of 60 and items of 40, distance is 130. y = 0 gives 0.6, y = 65
// gives 0.8 and y = 130 gives 1.0. Past that, t is measured from the band's lower edge at 230, so
// y = 295 gives 0.8 again and y = 360 gives 0.6. Rows inside the band come out above 1 and are
// capped; rows far outside the list drop below 0 and are held there.
float CQuartzListView::GetDepthVisibility(int y) const {
  const float half = static_cast<float>(visible_height_ - focus_height_) * 0.5F;
  const float distance = half - static_cast<float>(item_height_);
  // A list too short for a row above the focus band has no depth to fade over.
  if (distance <= 0.0F) {
    return 1.0F;
  }
  float t = static_cast<float>(y) / distance;
  if (t > 1.0F) {
    t = 1.0F - ((static_cast<float>(y) - (static_cast<float>(focus_height_) + half)) / distance);
    if (t > 1.0F) {
      t = 1.0F;
    }
  }
  const float visibility = kDepthEdgeVisibility + (kDepthVisibilityRange * t);
  return visibility < 0.0F ? 0.0F : visibility;
}

void CQuartzListView::OnItemPlaced(int index, CControl* control, float duration, PointF position, float delay) {
  if (!control) {
    return;
  }
  const float visibility = index == GetFocusIndex() ? 0.0F : GetDepthVisibility(static_cast<int>(position.y));
  // A row that ends fully visible is set at once, even in a timed move; only dimmed or hidden rows
  // animate.
  if (duration > 0.0F && visibility < 1.0F) {
    control->AnimateVisibilityTo(visibility, duration, delay, AnimationCurve::kSharpOut, nullptr);
  } else {
    control->SetVisibility(visibility);
  }
}

platform::HRESULT CQuartzListView::ScrollToEnd(bool to_first, float duration) {
  // A move still running would go on animating the rows that are about to be repositioned, so it
  // is ended first.
  if (moving_) {
    EndRunningMove();
  }
  if (focus_) {
    const int focus_y = focus_->GetY();
    const int delta = to_first ? list_height_ - focus_y : -((total_rows_ * item_height_) + focus_y);
    // Every row jumps past the far edge at once, as a column under the highlight's place.
    const int first = focus_y + delta + focus_height_ - item_height_;
    for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
      if (CControl* control = ControlAt(index)) {
        control->SetY(first + (RowOf(index) * item_height_));
      }
    }
    // The jump has placed every row, so the window must span them all before MoveToIndex works
    // with it.
    top_row_ = 0;
    visible_rows_ = total_rows_ - 1;
  }
  return MoveToIndex(to_first ? 0 : IndexOf(total_rows_ - 1, 0), duration, false, AnimationCurve::kEaseInOut);
}

void CQuartzListView::AnimateIntroRow(CControl* control, int from, int to, float delay) const {
  control->AnimateY(from, to, kIntroSlideDuration, delay, AnimationCurve::kEaseInOut, nullptr);
  control->AnimateVisibility(0.0F, GetDepthVisibility(to), kIntroFadeDuration, delay, AnimationCurve::kEaseInOut,
                             nullptr);
}

platform::HRESULT CQuartzListView::PlayIntroAnimation(float delay) {
  // The stop completes what runs; a move it leaves without its end is ended here, so keys work after.
  StopAllAnimations(StopMode::kComplete, true);
  if (moving_ || move_open_) {
    OnMoveFinished();
  }
  const int count = static_cast<int>(GetItemCount());
  // Rows stay hidden until their own delay has passed; the focused row is skipped by the loop
  // below and left to the focus transition.
  for (int index = 0; index < count; ++index) {
    if (CControl* control = ControlAt(index)) {
      control->SetVisibility(0.0F);
    }
  }
  const float y0 = ComputeRowOffset(focus_row_, focus_row_);
  const auto from = static_cast<int>(y0);
  top_row_ = 0;
  visible_rows_ = total_rows_ - 1;
  for (int index = 0; index < count; ++index) {
    CControl* control = ControlAt(index);
    const int row = RowOf(index);
    if (!control || row == focus_row_) {
      continue;
    }
    // The outermost rows start first, each row nearer the focus one slide later.
    const int steps = row < focus_row_ ? row : total_rows_ - row - 1;
    AnimateIntroRow(control, from, static_cast<int>(ComputeRowOffset(row, focus_row_)),
                    delay + (kIntroSlideDuration * static_cast<float>(steps)));
  }
  program_move_ = true;
  // The focus does not change during the intro, so old and new row are made equal before the
  // transition.
  previous_focus_row_ = focus_row_;
  RaiseNavigate(NavigateCode::NAV_FOCUS, NavigatePhase::PHASE_MOVE_STARTED);
  return PlayFocusTransition(kIntroSlideDuration, false, 0.0F);
}

bool CQuartzListView::HitTestScreenPoint(int x, int y) const {
  // Mouse points already are window (canvas) coordinates.
  return HitTest(x, y);
}

// Relies on controls lying in index order from top to bottom. With row centres at 150 and 190 and
// y = 170, an upward flick picks the lower row, which was still approaching, and any other
// direction the upper one. An exact hit wins at once; past the last centre the last row with a
// control is returned, and without any the answer is 0.
int CQuartzListView::FindRowAt(int y, FlickDirection direction) const {
  int best = 0;
  for (int index = 1; index < static_cast<int>(GetItemCount()); ++index) {
    const CControl* control = ControlAt(index);
    if (!control) {
      continue;
    }
    const int centre = control->GetY() + (item_height_ / 2);
    if (y == centre) {
      return index;
    }
    if (y < centre) {
      return direction == FlickDirection::kUp ? index : best;
    }
    best = index;
  }
  return best;
}

platform::HRESULT CQuartzListView::TapToFocus() {
  if (!IsFlickScrolling() || !focus_ || total_rows_ < 1) {
    return platform::E_FAIL;
  }
  // The direction is copied first because ending the move resets flick_direction_, and FindRowAt
  // still needs it.
  const FlickDirection direction = flick_direction_;
  // Freezing leaves the rows where the finger caught them; completing the animations would put
  // them at the flick's target, and the search would find that row instead.
  StopMoveAnimations(StopMode::kFreeze);
  // The frozen flick still gets its end events.
  if (move_open_) {
    OnMoveFinished();
  }
  const int y = focus_->GetY() + (focus_height_ / 2);
  return MoveToIndex(FindRowAt(y, direction), kTapFocusDuration, false, AnimationCurve::kEaseInOut);
}

platform::LRESULT CQuartzListView::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (message == platform::WM_LBUTTONDOWN) {
    const auto word = static_cast<platform::DWORD>(lparam);
    // The halves are read as signed 16-bit values, so points left of or above the window stay
    // negative: 0xFFFB becomes -5.
    const int x = static_cast<std::int16_t>(platform::LoWord(word));
    const int y = static_cast<std::int16_t>(platform::HiWord(word));
    // Tracking starts only if the flick was really stopped; a press on a resting list keeps its
    // normal select. The press itself still goes on to the Slate list.
    if (!tap_tracked_ && IsFlickScrolling() && HitTestScreenPoint(x, y) && platform::Succeeded(TapToFocus())) {
      tap_tracked_ = true;
    }
  } else if (message == platform::WM_LBUTTONUP) {
    tap_tracked_ = false;
  } else if (message == platform::WM_GESTURE && tap_tracked_) {
    // The end of the gesture clears the tracking and is passed on, while a select or double select
    // is answered here and never reaches the base class.
    if (wparam == platform::GID_END) {
      tap_tracked_ = false;
    } else if (wparam == platform::GID_SELECT || wparam == platform::GID_DOUBLESELECT) {
      return 1;
    }
  }
  return CSlateListView::OnMessage(message, wparam, lparam);
}

}  // namespace framework
