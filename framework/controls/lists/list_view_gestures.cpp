// The list view's taps, pans and flicks.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "framework/controls/lists/list_markers.h"
#include "framework/controls/lists/list_view.h"
#include "framework/core/element/gesture_context.h"
#include "framework/core/host/canvas.h"

namespace framework {
namespace {

// The gesture's point in canvas coordinates; false when it cannot be converted.
bool CanvasPoint(CControl* control, const platform::GESTUREINFO& gesture, platform::POINT* point) {
  int x = gesture.ptsLocation.x;
  int y = gesture.ptsLocation.y;
  // The conversion works in place on the copies, so a failure leaves the caller's point unset and
  // it must not be read.
  if (platform::Failed(control->ScreenToCanvas(&x, &y))) {
    return false;
  }
  *point = platform::POINT{x, y};
  return true;
}

}  // namespace

platform::LRESULT CListView::OnGesture(platform::DWORD gesture_id) {
  const platform::GESTUREINFO* gesture = GetCurrentGestureInfo();
  platform::POINT point;
  if (!gesture || !CanvasPoint(this, *gesture, &point)) {
    return 0;
  }
  const bool inside = HitTest(point.x, point.y);
  switch (gesture_id) {
    case platform::GID_BEGIN:
      // A new gesture lifts the block that an inertia pan of the previous one put on scroll
      // messages.
      flick_swallow_ = false;
      if (inside) {
        gesture_start_ = point;
      }
      return 0;
    case platform::GID_END:
      HandleGestureEnd(*gesture);
      // Forgetting the point makes the next pan without a begin inside the list take its own first
      // point.
      gesture_start_ = platform::POINT{-1, -1};
      return 0;
    case platform::GID_PAN:
      if (!inside) {
        return 0;
      }
      // The first pan message then measures a distance of zero, where the marker -1 would make the
      // rows jump.
      if (gesture_start_.x == -1 || gesture_start_.y == -1) {
        gesture_start_ = point;
      }
      {
        ScopedFrameworkMarker marker(FrameworkMarker::kListViewPan);
        return HandlePan(*gesture);
      }
    case platform::GID_SCROLL:
      // HandlePan has already seen this inertia, so the scroll message is reported as handled
      // without moving the focus a second time.
      if (flick_swallow_) {
        return 1;
      }
      if (!inside) {
        return 0;
      }
      {
        ScopedFrameworkMarker marker(FrameworkMarker::kListViewFlick);
        return HandleFlick(*gesture);
      }
    case platform::GID_SELECT:
      return inside ? HandleSelect(*gesture) : 0;
    case platform::GID_DOUBLESELECT:
      return inside ? HandleDoubleSelect(*gesture) : 0;
    default:
      return 0;
  }
}

// Rows are counted from the highlight's edges because its height may differ from an item's. With
// its top at 200 and both heights 80, y 150 gives 50 / 80 = 0 and so the row just above, y 100
// gives 1 and the row above that. A point exactly on the bottom edge still belongs to the focus
// row.
int CListView::HitTestItem(int x, int y) {
  platform::RECT rect;
  if (!focus_ || !focus_->Element() || platform::Failed(focus_->Element()->GetCanvasRect(&rect))) {
    return -1;
  }
  const int top = rect.top;
  const int bottom = top + focus_height_;
  int row = focus_row_;
  if (y < top) {
    row = focus_row_ - 1 - ((top - y) / item_height_);
  } else if (y > bottom) {
    row = focus_row_ + 1 + ((y - bottom) / item_height_);
  }
  if (row < 0 || row >= total_rows_) {
    return -1;
  }
  // A point at or right of the last column's edge still belongs to the last column.
  const int column = std::clamp((x - rect.left) / item_width_, 0, columns_ - 1);
  const int index = IndexOf(row, column);
  // The last row may be incomplete: with 3 columns and 7 items, row 2 column 1 is index 7, which
  // holds nothing.
  return index < static_cast<int>(GetItemCount()) ? index : -1;
}

platform::LRESULT CListView::HandleSelect(const platform::GESTUREINFO& gesture) {
  platform::POINT point;
  if (!CanvasPoint(this, gesture, &point)) {
    return 0;
  }
  const int index = HitTestItem(point.x, point.y);
  if (index == GetFocusIndex()) {
    // The flag means "the last tap moved the focus".
    tap_moved_focus_ = false;
    DoAction();
  } else if (index != -1) {
    ScrollToIndex(index, kTapScrollDuration, false, AnimationCurve::kEaseInOut);
    tap_moved_focus_ = true;
  } else {
    tap_moved_focus_ = false;
  }
  return 1;
}

platform::LRESULT CListView::HandleDoubleSelect(const platform::GESTUREINFO& /*gesture*/) {
  // When the first tap hit the focused item its action has already run, and the cleared flag keeps
  // the double tap from running it again.
  if (tap_moved_focus_) {
    DoAction();
  }
  return 1;
}

platform::LRESULT CListView::HandleGestureEnd(const platform::GESTUREINFO& /*gesture*/) {
  if (pan_) {
    EndPan();
  }
  horizontal_pan_lock_ = false;
  return 1;
}

platform::LRESULT CListView::HandlePan(const platform::GESTUREINFO& gesture) {
  std::optional<ScopedTouchDuration> latency(std::in_place, TouchPerfItem::kListViewLatency);
  platform::POINT point;
  if (!CanvasPoint(this, gesture, &point)) {
    return 0;
  }
  const auto dx = static_cast<std::int16_t>(point.x - gesture_start_.x);
  const auto dy = static_cast<std::int16_t>(point.y - gesture_start_.y);
  // Must come before gesture_start_ is overwritten: the item under the previous point decides what
  // is dragged. From here on the distances are per message, not from the start of the gesture.
  const int hit = HitTestItem(gesture_start_.x, gesture_start_.y);
  gesture_start_ = point;
  if (!horizontal_pan_lock_ && !pan_ && hit != -1) {
    const int vertical = std::abs(dy);
    const int horizontal = std::abs(dx);
    // The direction is decided once per gesture. A tie such as 3 across and 3 down counts as
    // vertical, while no movement at all decides nothing and waits for the next message. A
    // horizontal start locks panning out until the gesture ends.
    if (vertical > horizontal || (vertical == horizontal && vertical != 0)) {
      BeginPan();
    } else if (vertical < horizontal) {
      horizontal_pan_lock_ = true;
    }
  }
  if (pan_) {
    // A pan that starts on the focus row drags the highlight, another one moves the rows. Each
    // flag keeps its choice, so crossing into another row does not switch modes. The test for -1
    // matters because -1 / 3 is 0, which would pass for row 0.
    if ((RowOf(hit) == focus_row_ && hit != -1 && !pan_list_) || drag_focus_) {
      DragFocusBy(dy);
      drag_focus_ = true;
    } else {
      PanBy(dy);
      pan_list_ = true;
    }
    if ((gesture.dwFlags & platform::GF_END) != 0) {
      EndPan();
      if ((gesture.dwFlags & platform::GF_INERTIA) != 0) {
        HandleFlick(gesture);
      }
    }
  }
  if ((gesture.dwFlags & platform::GF_INERTIA) != 0) {
    flick_swallow_ = true;
  }
  // Closes the latency measurement before the paint measurement opens, so the two do not overlap.
  latency.reset();
  ScopedTouchDuration paint(TouchPerfItem::kListViewPaint);
  Invalidate();
  return 1;
}

platform::LRESULT CListView::HandleFlick(const platform::GESTUREINFO& gesture) {
  if (pan_) {
    EndPan();
  }
  platform::POINT point;
  if (!CanvasPoint(this, gesture, &point)) {
    return 0;
  }
  const ScrollMotion motion = ReadScrollMotion(gesture.ullArguments);
  // The floor at zero is needed because converting a negative float to an unsigned type is
  // undefined.
  const auto speed = static_cast<std::uint32_t>(std::max(0.0F, static_cast<float>(motion.speed) * kFlickSpeedShare));
  if (IsVertical(motion.direction) && !drag_focus_) {
    // A speed of 1000 is halved to 500 and crosses 6 rows of height 80; below one item height the
    // focus stays. An upward flick goes to higher rows, so from row 3 of 8 the target 9 is clamped
    // to 7.
    const auto rows = static_cast<int>(speed / static_cast<std::uint32_t>(item_height_));
    const int step = motion.direction == FlickDirection::kUp ? rows : -rows;
    const int target = std::clamp(focus_row_ + step, 0, std::max(total_rows_ - 1, 0));
    if (target != focus_row_) {
      ScrollToIndex(IndexOf(target, focus_column_), kFlickScrollDuration, true, AnimationCurve::kEaseOut);
    }
  } else if (!IsVertical(motion.direction) && focus_ && focus_->HitTest(point.x, point.y)) {
    // A finger moving left asks for what lies to the right.
    const NavigateCode code =
        motion.direction == FlickDirection::kLeft ? NavigateCode::NAV_RIGHT : NavigateCode::NAV_LEFT;
    if (motion.direction != FlickDirection::kNone) {
      // A sideways flick on the highlight is only reported, as a begin and end pair; the focus
      // stays where it is.
      RaiseNavigate(code, NavigatePhase::PHASE_BEGIN);
      RaiseNavigate(code, NavigatePhase::PHASE_END);
    }
  }
  flick_direction_ = motion.direction;
  return 1;
}

platform::HRESULT CListView::CancelGesture() {
  if (pan_ || horizontal_pan_lock_) {
    if (const platform::RefPtr<CCanvas> canvas = FindCanvas(this)) {
      // The canvas is told to drop the rest of the gesture first, then the pan is settled here by
      // hand. The empty gesture will do because HandleGestureEnd does not read it. Without a
      // canvas the pan goes on unchanged.
      canvas->DropGesturesUntilEnd();
      HandleGestureEnd(platform::GESTUREINFO{});
    }
  }
  return platform::S_OK;
}

}  // namespace framework
