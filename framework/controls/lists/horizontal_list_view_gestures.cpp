// The strip's taps, pans and flicks.

#include <cstdint>

#include "framework/controls/lists/horizontal_list_view.h"
#include "framework/controls/lists/list_markers.h"
#include "framework/controls/lists/list_view.h"
#include "framework/controls/lists/scroll_gesture.h"
#include "framework/core/element/gesture_context.h"

namespace framework {
namespace {

// A flick that would carry an end item past its place keeps this share of the overshoot off.
constexpr float kOvershootBrake = 0.98F;
// Used when a braked flick starts short of the end place; one that starts at or beyond it takes
// kPanSettleDuration.
constexpr float kBrakedFlickDuration = 0.6F;

}  // namespace

// Converts the gesture's screen position to canvas coordinates. On failure `point` is left
// unwritten, so callers must return before using it.
bool CHorizontalListView::CanvasPoint(const platform::GESTUREINFO& gesture, platform::POINT* point) {
  int x = gesture.ptsLocation.x;
  int y = gesture.ptsLocation.y;
  if (platform::Failed(ScreenToCanvas(&x, &y))) {
    return false;
  }
  *point = platform::POINT{x, y};
  return true;
}

platform::LRESULT CHorizontalListView::OnGesture(platform::DWORD gesture_id) {
  const platform::GESTUREINFO* gesture = GetCurrentGestureInfo();
  platform::POINT point;
  if (!gesture || !CanvasPoint(*gesture, &point)) {
    return 0;
  }
  const bool inside = HitTest(point.x, point.y);
  switch (gesture_id) {
    case platform::GID_BEGIN:
      pan_flick_ = false;
      if (inside) {
        last_pan_ = point;
      }
      return 0;
    case platform::GID_END:
      // Runs even when the finger was lifted outside the strip, so a drag cannot stay open.
      if (pan_) {
        EndPan();
      }
      return 0;
    case platform::GID_PAN:
      if (!inside) {
        return 0;
      }
      // The initial -1 means that no position has been recorded yet. Starting from the current
      // point makes the first step 0 instead of a jump.
      if (last_pan_.x == -1 || last_pan_.y == -1) {
        last_pan_ = point;
      }
      {
        const ScopedFrameworkMarker marker(FrameworkMarker::kListViewPan);
        return OnPan(*gesture);
      }
    case platform::GID_SCROLL:
      // The pan that ended with inertia has already thrown the strip, so the scroll gesture that
      // follows is swallowed. The next GID_BEGIN clears the flag.
      if (pan_flick_) {
        return 1;
      }
      if (!inside) {
        return 0;
      }
      {
        const ScopedFrameworkMarker marker(FrameworkMarker::kListViewFlick);
        return OnFlick(*gesture);
      }
    case platform::GID_SELECT:
      if (inside) {
        const int index = ItemAtPoint(point.x, point.y);
        if (index >= 0 && index < Count()) {
          focus_ = index;
          DoAction();
        }
      }
      return 0;
    case platform::GID_DOUBLESELECT:
      return 1;
    default:
      return 0;
  }
}

// Goes on after a hit, so where controls overlap the item with the higher index wins.
int CHorizontalListView::ItemAtPoint(int x, int y) {
  int found = -1;
  for (int k = 0; k <= realized_count_; ++k) {
    const CControl* control = ControlAt(first_realized_ + k);
    if (control && control->HitTest(x, y)) {
      found = first_realized_ + k;
    }
  }
  return found;
}

platform::LRESULT CHorizontalListView::OnPan(const platform::GESTUREINFO& gesture) {
  {
    const ScopedTouchDuration latency(TouchPerfItem::kListViewLatency);
    platform::POINT point;
    if (!CanvasPoint(gesture, &point)) {
      return 0;
    }
    // Each step is measured from the previous point, not from where the pan began: from 200 to 188
    // gives -12. A purely vertical movement gives 0 and does not start a pan.
    const auto dx = static_cast<std::int16_t>(point.x - last_pan_.x);
    last_pan_ = point;
    if (!pan_ && dx != 0) {
      BeginPan();
    }
    if (pan_) {
      PanBy(dx);
      if ((gesture.dwFlags & platform::GF_END) != 0) {
        // The pan is closed before the flick, so OnFlick finds pan_ already false and does not end
        // it a second time.
        EndPan();
        if ((gesture.dwFlags & platform::GF_INERTIA) != 0) {
          OnFlick(gesture);
          pan_flick_ = true;
        }
      }
    }
  }
  const ScopedTouchDuration paint(TouchPerfItem::kListViewPaint);
  Invalidate();
  return 1;
}

void CHorizontalListView::BeginPan() {
  if (focus_highlight_) {
    focus_highlight_->StopAllAnimations(StopMode::kComplete, true);
  }
  // Running moves are brought to an end first, as PanBy and EndPan work from the positions that
  // the controls report.
  for (int index = 0; index < realized_count_; ++index) {
    if (CControl* control = ControlAt(index)) {
      control->StopAllAnimations(StopMode::kComplete, false);
      control->SetVisibility(1.0F);
    }
  }
  pan_ = true;
  previous_focus_ = focus_;
  program_move_ = true;
  RaiseNavigate(NavigateCode::NAV_FOCUS, NavigatePhase::PHASE_MOVE_STARTED);
}

void CHorizontalListView::PanBy(float dx) {
  const float x0 = GetFocusX(0);
  const float last_x = GetFocusX(Count() - 1);
  const CControl* first = ControlAt(0);
  const CControl* last = ControlAt(Count() - 1);
  // With the first item at 60 and its place at 75, a drag of 40 is cut to 15. With the last item
  // at 830 and its place at 825, a drag of -20 is cut to -5. If either end item has no control,
  // the drag is not limited.
  if (first && last) {
    if (dx > 0.0F && static_cast<float>(first->GetX()) + dx > x0) {
      dx = x0 - static_cast<float>(first->GetX());
    } else if (dx < 0.0F && static_cast<float>(last->GetX()) + dx < last_x) {
      dx = last_x - static_cast<float>(last->GetX());
    }
  }
  if (dx != 0.0F) {
    ScrollBy(dx, 0.0F);
  }
}

void CHorizontalListView::EndPan() {
  // A geared strip may have released an end item; without a control it has no place to spring from.
  const CControl* first = ControlAt(0);
  const CControl* last = ControlAt(Count() - 1);
  // An item exactly on its place needs no spring. Springing back goes through ScrollToIndex, so
  // the focus moves to that end item as well.
  if (first && static_cast<float>(first->GetX()) > GetFocusX(0)) {
    ScrollToIndex(0, kPanSettleDuration, AnimationCurve::kEaseOut);
  } else if (last && static_cast<float>(last->GetX()) < GetFocusX(Count() - 1)) {
    ScrollToIndex(Count() - 1, kPanSettleDuration, AnimationCurve::kEaseOut);
  }
  pan_ = false;
}

platform::LRESULT CHorizontalListView::OnFlick(const platform::GESTUREINFO& gesture) {
  flick_ = true;
  if (pan_) {
    EndPan();
  }
  platform::POINT point;
  if (!CanvasPoint(gesture, &point)) {
    return 0;
  }
  // The speed in the gesture serves as the distance to travel, scaled and cut to whole units; the
  // direction supplies the sign.
  const ScrollMotion motion = ReadScrollMotion(gesture.ullArguments);
  // A negative speed is taken as 0 before it is made unsigned.
  const float share = motion.speed > 0 ? static_cast<float>(motion.speed) * kFlickSpeedShare : 0.0F;
  const auto speed = static_cast<float>(static_cast<std::uint32_t>(share));
  float duration = kFlickScrollDuration;
  if (motion.direction == FlickDirection::kRight) {
    const CControl* first = ControlAt(0);
    if (!first) {
      return 0;
    }
    const float x0 = GetFocusX(0);
    const auto xf = static_cast<float>(first->GetX());
    float d = speed;
    if (xf + d > x0) {
      // Only 2% of the overshoot is kept. With the first item at -25, its place at 75 and a
      // distance of 300, the overshoot is 200, so 196 comes off and the item moves 104 to stop at
      // 79.
      d -= kOvershootBrake * ((xf - x0) + d);
      duration = xf >= x0 ? kPanSettleDuration : kBrakedFlickDuration;
    }
    ScrollBy(d, duration);
  } else if (motion.direction == FlickDirection::kLeft) {
    const CControl* last = ControlAt(Count() - 1);
    if (!last) {
      return 0;
    }
    const float last_x = GetFocusX(Count() - 1);
    const auto xl = static_cast<float>(last->GetX());
    float d = -speed;
    if (xl + d < last_x) {
      // Mirrors the case above: with the last item at 925, its place at 825 and a distance of
      // -300, 196 is added back and the item stops at 821.
      d += kOvershootBrake * ((last_x - xl) - d);
      duration = xl <= last_x ? kPanSettleDuration : kBrakedFlickDuration;
    }
    ScrollBy(d, duration);
  }
  return 1;
}

}  // namespace framework
