// The grid view's keys, soft keys, stylus, window changes, gestures and frame steps.

#include <optional>

#include "framework/controls/grid/grid_view.h"
#include "framework/controls/lists/list_markers.h"
#include "framework/core/element/gesture_context.h"
#include "framework/core/host/canvas.h"
#include "platform/clock/tick_count.h"
#include "platform/feedback/press_feedback.h"
#include "platform/windowing/virtual_keys.h"
#include "platform/windowing/window_position.h"

namespace framework {
namespace {

// A refresh that takes longer than this is followed by a second step in the same frame.
constexpr platform::DWORD kSlowFrameMilliseconds = 70;

bool IsArrowKey(platform::WPARAM key) {
  return key == platform::VK_LEFT || key == platform::VK_UP || key == platform::VK_RIGHT || key == platform::VK_DOWN;
}

NavigateCode NavigateCodeOf(platform::WPARAM key) {
  switch (key) {
    case platform::VK_LEFT:
      return NavigateCode::NAV_LEFT;
    case platform::VK_UP:
      return NavigateCode::NAV_UP;
    case platform::VK_RIGHT:
      return NavigateCode::NAV_RIGHT;
    default:
      return NavigateCode::NAV_DOWN;
  }
}

NavigatePhase RefusedPhaseOf(platform::WPARAM key) {
  switch (key) {
    case platform::VK_LEFT:
      return NavigatePhase::PHASE_REFUSED_LEFT;
    case platform::VK_UP:
      return NavigatePhase::PHASE_REFUSED_UP;
    case platform::VK_RIGHT:
      return NavigatePhase::PHASE_REFUSED_RIGHT;
    default:
      return NavigatePhase::PHASE_REFUSED_DOWN;
  }
}

}  // namespace

// Sends each message to its handler. A handler's 0 means not handled, and the message then goes on
// to the base list view; any other value ends it here. The first test also guarantees a layout to
// the key and window handlers, which use it without checking.
platform::LRESULT CGridView::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F || !IsMessageEnabled() || !layout_) {
    return 0;
  }
  switch (message) {
    case platform::WM_KEYDOWN:
      if (const platform::LRESULT handled = OnKeyDown(wparam)) {
        return handled;
      }
      break;
    case platform::WM_KEYUP:
      if (const platform::LRESULT handled = OnKeyUp(wparam)) {
        return handled;
      }
      break;
    case platform::WM_COMMAND:
      if (HandleCommand(platform::LoWord(static_cast<platform::DWORD>(wparam)))) {
        return 1;
      }
      break;
    case platform::WM_ACTIVATE:
      if (platform::LoWord(static_cast<platform::DWORD>(wparam)) == platform::WA_INACTIVE) {
        // Read before the cancel, which ends the drag. The rebuild then puts the carried item back
        // in its cell, undims the others and leaves the focus on it.
        const int dragged = layout_->GetDraggedIndex();
        layout_->CancelGesture();
        if (dragged >= 0) {
          Rebuild(dragged);
        }
      }
      break;
    case platform::WM_WINDOWPOSCHANGED:
      OnWindowMoved();
      break;
    case platform::WM_LBUTTONDOWN:
      // Both flags belong to one stylus contact, so every new stylus-down starts by clearing them.
      scroll_stopped_ = false;
      action_pending_ = false;
      if (layout_->IsScrolling()) {
        layout_->StopFlickIfSettled();
        // Makes OnSelectGesture swallow the tap that belongs to this contact, so stopping a scroll
        // does not also select an item.
        scroll_stopped_ = true;
        return 1;
      }
      break;
    case platform::WM_LBUTTONUP:
      if (action_pending_) {
        // Cleared before the action is raised, so that a handler which leads back here cannot
        // raise it twice.
        action_pending_ = false;
        RaiseAction();
      }
      return 1;
    case platform::WM_GESTURE:
      if (const platform::LRESULT handled = OnGesture(static_cast<platform::DWORD>(wparam))) {
        return handled;
      }
      break;
    default:
      break;
  }
  return CBaseListView::OnMessage(message, wparam, lparam);
}

// Announces the direction before the layout moves, then returns whether the focus moved. Callers
// pass arrow keys only, so the default branch stands for Down. The layout learns from key_held_
// whether this is a first press (false) or a repeat (true).
bool CGridView::MoveForKey(platform::WPARAM key) {
  RaiseNavigate(NavigateCodeOf(key), NavigatePhase::PHASE_BEGIN);
  switch (key) {
    case platform::VK_LEFT:
      return layout_->MoveLeft(key_held_);
    case platform::VK_UP:
      return layout_->MoveUp(key_held_);
    case platform::VK_RIGHT:
      return layout_->MoveRight(key_held_);
    default:
      return layout_->MoveDown(key_held_);
  }
}

platform::LRESULT CGridView::OnKeyDown(platform::WPARAM key) {
  // While an item is carried, keys are swallowed so that they cannot move the focus under the
  // drag.
  if (layout_->GetDraggedIndex() >= 0) {
    return 1;
  }
  const bool was_scrolling = layout_->IsScrolling();
  if (was_scrolling) {
    layout_->StopFlickIfSettled();
  }
  bool handled = false;
  std::optional<ScopedFrameworkMarker> marker;
  if (key == platform::VK_RETURN && GetItemCount() > 0) {
    if (layout_->IsFocusVisible(kFocusRowVisible)) {
      // Enter pressed during a scroll raises no action; it is used up by the scroll.
      if (!was_scrolling) {
        RaiseAction();
      }
      key_held_ = true;
      return 1;
    }
    // Enter on a focus scrolled out of sight brings it back, as Down would.
    layout_->MoveDown(false);
    key = platform::VK_DOWN;
    handled = true;
  } else if (IsArrowKey(key)) {
    // Kept in an optional declared outside the branch, so the marker lives on through the refresh
    // below.
    marker.emplace(FrameworkMarker::kGridViewMove);
    handled = MoveForKey(key);
  } else {
    // Other keys, and Enter in an empty grid, go on to the base class but still count as held
    // until a key-up.
    key_held_ = true;
    return 0;
  }
  if (handled) {
    Refresh(-1);
    if (key_held_) {
      Invalidate();
    }
  } else {
    // The layout refused the move, for instance at an edge; listeners learn in which direction.
    RaiseNavigate(NavigateCode::NAV_REFUSED, RefusedPhaseOf(key));
  }
  // Set after the move, so the first press runs with false and the repeats that follow with true.
  key_held_ = true;
  return handled ? 1 : 0;
}

platform::LRESULT CGridView::OnKeyUp(platform::WPARAM key) {
  key_held_ = false;
  if (IsArrowKey(key)) {
    RaiseNavigate(NavigateCodeOf(key), NavigatePhase::PHASE_END);
    return 1;
  }
  return 0;
}

void CGridView::OnWindowMoved() {
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas || !canvas->GetHostedWindow()) {
    return;
  }
  platform::POINT origin{0, 0};
  platform::ClientToScreen(canvas->GetHostedWindow(), &origin);
  // Updated on every window change, even a plain move that leaves the client rectangle equal and
  // returns below.
  layout_->SetScreenOrigin(origin.x, origin.y);
  // Copied first because ReadClientRect overwrites the member.
  const platform::RECT previous = client_rect_;
  if (platform::Failed(ReadClientRect(&client_rect_)) || client_rect_ == previous) {
    return;
  }
  if (layout_->IsFlicking()) {
    // A flick is not cancelled here: the next OnFrameTick sees the flag and cancels it in place of
    // a step.
    skip_frame_ = true;
  } else if (layout_->IsPanning()) {
    // The rest of the running pan is dropped, as its further messages would otherwise reach a
    // layout whose gesture is cancelled.
    canvas->DropGesturesUntilEnd();
    layout_->CancelGesture();
    skip_frame_ = true;
  }
}

platform::LRESULT CGridView::OnGesture(platform::DWORD gesture_id) {
  const platform::GESTUREINFO* gesture = GetCurrentGestureInfo();
  if (!gesture || !layout_) {
    return 0;
  }
  if (gesture_id == platform::GID_SELECT) {
    // Leaves before the conversion because OnSelectGesture hands over screen coordinates and has
    // them converted by ItemIndexAtPoint. A second conversion would take the grid's origin off
    // twice.
    return OnSelectGesture(*gesture);
  }
  // Every layout sees the gesture's point in the grid's own coordinates.
  platform::GESTUREINFO local;
  if (!ToGridCoordinates(*gesture, &local)) {
    return 0;
  }
  switch (gesture_id) {
    case platform::GID_END:
      dropped_ = false;
      if (layout_->OnGestureEnd(&local)) {
        Refresh(-1);
        Invalidate();
      }
      return 0;
    case platform::GID_PAN:
      return OnPanGesture(local);
    case platform::GID_SCROLL:
      return OnFlickGesture(local);
    case platform::GID_HOLD: {
      ScopedFrameworkMarker marker(FrameworkMarker::kGridViewHoldResponse);
      // Fired before the layout handles the hold, so handlers run while the item is not yet picked
      // up.
      item_held_.Fire(this, GetEmptyEventArgs());
      layout_->OnHold(&local);
      // When the hold picked up nothing the index is -1, and Refresh keeps the present focus.
      Refresh(layout_->GetDraggedIndex());
      return 1;
    }
    default:
      return 0;
  }
}

platform::LRESULT CGridView::OnSelectGesture(const platform::GESTUREINFO& gesture) {
  if (scroll_stopped_) {
    return 1;
  }
  const int index = ItemIndexAtPoint(gesture.ptsLocation.x, gesture.ptsLocation.y, true);
  if (index < 0) {
    return 0;
  }
  platform::PlayPressFeedback(platform::PressFeedback::kItemTap);
  Rebuild(index);
  // The action waits for the stylus-up, after the rebuild has shown the tapped item as focused.
  action_pending_ = true;
  return 1;
}

platform::LRESULT CGridView::OnPanGesture(const platform::GESTUREINFO& gesture) {
  // Read before OnPan, which may change the drag state; the end of the pan below needs the item
  // that was being carried.
  const int dragged = layout_->GetDraggedIndex();
  std::optional<ScopedTouchDuration> latency;
  std::optional<ScopedFrameworkMarker> marker;
  if (dragged < 0) {
    latency.emplace(TouchPerfItem::kGridViewLatency);
  } else {
    marker.emplace(FrameworkMarker::kGridViewDragPanResponse);
  }
  const bool moved = layout_->OnPan(&gesture);
  if ((gesture.dwFlags & platform::GF_END) != 0 && dragged >= 0) {
    DropDraggedItem(dragged, gesture);
  } else if (moved) {
    Refresh(-1);
    // Closes the latency measurement before the paint measurement opens, so the two do not
    // overlap.
    latency.reset();
    ScopedTouchDuration paint(TouchPerfItem::kGridViewPaint);
    Invalidate();
    return 1;
  } else if (layout_->GetDraggedIndex() >= 0) {
    // Nothing scrolled, so only the carried item and the selection have to follow the finger.
    PlaceDraggedItem(layout_->GetDraggedIndex());
  }
  return 1;
}

void CGridView::DropDraggedItem(int dragged, const platform::GESTUREINFO& gesture) {
  StopAllAnimations(StopMode::kComplete, true);
  // The point is already in the grid's coordinates, hence false.
  const int target = ItemIndexAtPoint(gesture.ptsLocation.x, gesture.ptsLocation.y, false);
  layout_->StopFlickIfSettled();
  dropped_ = true;
  if (target < 0) {
    realised_ = layout_->GetVisibleRange();
    // Dropped on no item: the item returns to its cell and takes the focus, and no event is
    // raised.
    Refresh(dragged);
    return;
  }
  // The grid does not reorder: a handler of ItemMoved does, and rebuilds.
  layout_->SetFocusIndex(target);
  // Carrying item 2 onto item 7 raises (2, 7).
  item_moved_.Fire(dragged, target);
}

platform::LRESULT CGridView::OnFlickGesture(const platform::GESTUREINFO& gesture) {
  const platform::DWORD began = platform::GetTickCount();
  if (!dropped_ && layout_->OnFlick(&gesture)) {
    Refresh(-1);
    // Unsigned subtraction stays right when the tick count wraps: from 4294967290 to 80 gives 86,
    // which is over 70 and leads to one extra step.
    if (platform::GetTickCount() - began > kSlowFrameMilliseconds) {
      bool moved = false;
      bool continuing = false;
      OnFrameTick(&moved, &continuing);
    }
    Invalidate();
  }
  return 1;
}

// Steps the scroll animation and refreshes if it moved. Only the first step is reported through
// `moved`, which may be null, while `continuing` goes to both steps. When a frame is skipped
// neither output is written, so callers set them beforehand as OnFlickGesture does.
void CGridView::OnFrameTick(bool* moved, bool* continuing) {
  if (!layout_) {
    return;
  }
  const platform::DWORD began = platform::GetTickCount();
  if (skip_frame_) {
    skip_frame_ = false;
    layout_->CancelGesture();
    return;
  }
  bool stepped = false;
  layout_->StepAnimation(&stepped, continuing);
  if (moved) {
    *moved = stepped;
  }
  if (!stepped) {
    return;
  }
  Refresh(-1);
  // After a slow refresh one more step catches up within the same frame; there is no third,
  // however long that takes.
  if (platform::GetTickCount() - began > kSlowFrameMilliseconds) {
    stepped = false;
    layout_->StepAnimation(&stepped, continuing);
    if (stepped) {
      Refresh(-1);
    }
  }
}

}  // namespace framework
