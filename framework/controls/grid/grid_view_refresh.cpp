// The grid view's rebuild and refresh: which items are realised, where they stand and how the focus
// and a dragged item show.

#include "framework/controls/grid/grid_view.h"
#include "framework/controls/lists/list_markers.h"

namespace framework {

// Brings the controls on screen in line with the items and the layout. Rebuild feeds size, cell
// size and item count to the layout, switches "NoItems" and ends in Refresh, which input handling
// also calls directly when only the focus or the scroll offset changed. Refresh settles the focus,
// releases controls that left the visible range, shows the others and then places the selection
// and a dragged item. It compares with the range recorded by the previous refresh, so whoever
// changes items or layout must leave that record valid. Points are converted to the grid's own
// coordinates here before the layout tests them.
platform::HRESULT CGridView::Rebuild(int focus_index) {
  if (!layout_) {
    return platform::E_UNEXPECTED;
  }
  StopAllAnimations(StopMode::kComplete, true);
  const SizeF size = GetSize();
  const SizeF view = layout_->GetViewSize();
  if (size.width != view.width || size.height != view.height) {
    layout_->SetViewSize(size.width, size.height);
    if (item_template_) {
      const SizeF cell = item_template_->GetSize();
      layout_->SetCellSize(cell.width, cell.height);
    }
    // A refused metric leaves the layout without a grid: nothing is shown, nothing divides by 0.
    layout_->UpdateMetrics();
  }
  const int count = static_cast<int>(GetItemCount());
  layout_->SetItemCount(count);
  CControl* no_items = FindDescendant(u"NoItems");
  if (count == 0) {
    if (no_items) {
      no_items->SetVisibility(1.0F);
    }
    if (selection_) {
      selection_->SetVisibility(0.0F);
    }
  } else if (no_items) {
    no_items->SetVisibility(0.0F);
  }
  Refresh(focus_index);
  return platform::S_OK;
}

int CGridView::Refresh(int focus_index) {
  if (!layout_) {
    return 0;
  }
  ScopedFrameworkMarker marker(FrameworkMarker::kGridViewRefresh);
  RaiseNavigate(NavigateCode::NAV_SETTLED, NavigatePhase::PHASE_BEGIN);
  const int count = static_cast<int>(GetItemCount());
  if (count > 0) {
    // -1 or an index past the end keeps the layout's focus; if there is none yet, item 0 gets it.
    if (focus_index >= 0 && focus_index < count) {
      layout_->SetFocusIndex(focus_index);
    } else if (layout_->GetFocusIndex() < 0) {
      layout_->SetFocusIndex(0);
    }
  }
  const int focus = layout_->GetFocusIndex();
  // Read after the focus is settled, so that a change of focus is already taken into account.
  const IndexRange range = layout_->GetVisibleRange();
  // Negative means that no range has been shown yet or that the items were removed, so there is
  // nothing to release.
  if (realised_focus_ >= 0) {
    // Leaving items go to the pool with their content, ready to come back as they were.
    reset_content_ = false;
    for (int index = realised_.first; index < realised_.end; ++index) {
      CListViewItem* item = GetItem(index);
      // Ends are exclusive: going from 0-12 to 3-15 releases items 0, 1 and 2, and the loop below
      // shows 3 to 14.
      if (item && item->GetControl() && (index < range.first || index >= range.end)) {
        ReleaseItemControl(item);
      }
    }
    // Switched back at once, as the flag is meant to be off for these releases only.
    reset_content_ = true;
  }
  const int dragged = layout_->GetDraggedIndex();
  for (int index = range.first; index < range.end; ++index) {
    if (index != dragged) {
      ShowItemAt(index, index == focus);
    }
  }
  if (selection_ && focus >= 0) {
    selection_->StopAllAnimations(StopMode::kComplete, false);
    PlaceSelection(focus);
    selection_->SetVisibility(1.0F);
  }
  // Must come after the selection is placed: PlaceDraggedItem moves it on to the item under the
  // finger, and the other order would put it back on the old focus.
  if (dragged >= 0) {
    PlaceDraggedItem(dragged);
  }
  realised_ = range;
  realised_focus_ = focus;
  return 0;
}

void CGridView::PlaceSelection(int focus) {
  const PointF position = layout_->GetItemPosition(focus);
  // An offset of (-4, -4) and an item at (120, 80) put the selection at (116, 76).
  selection_->SetPosition(selection_offset_.x + position.x, selection_offset_.y + position.y);
}

void CGridView::ShowItemAt(int index, bool focused) {
  CListViewItem* item = GetItem(index);
  const PointF position = layout_->GetItemPosition(index);
  if (!item || platform::Failed(ShowItem(item)) || !item->GetControl()) {
    return;
  }
  CControl* control = item->GetControl();
  control->SetPosition(position.x, position.y);
  control->SetVisibility(layout_->GetDraggedIndex() >= 0 ? kDimmedItemVisibility : 1.0F);
  ShowFocusAppearance(control, focused);
}

void CGridView::ShowFocusAppearance(CControl* control, bool focused) const {
  // A control of a template chosen through QueryItemTemplate may lack either part: it is skipped.
  CControl* normal = control->FindDescendant(u"Normal");
  if (!normal) {
    return;
  }
  // The cast cuts off fractions, so a visibility of 0.6 counts as hidden and 1.0 as shown.
  const auto normal_shown = static_cast<int>(normal->GetVisibility());
  if (!focus_appearance_) {
    // The selection alone shows the focus.
    if (normal_shown == 0) {
      normal->SetVisibility(1.0F);
    }
    return;
  }
  CControl* focus = control->FindDescendant(u"Focus");
  // Parts are touched only when the state really changes; an item already shown the right way is
  // left alone.
  if (!focused && normal_shown == 0) {
    if (focus) {
      focus->SetVisibility(0.0F);
    }
    normal->SetVisibility(1.0F);
  } else if (focused && normal_shown != 0) {
    if (focus) {
      focus->SetVisibility(1.0F);
    }
    normal->SetVisibility(0.0F);
  }
}

void CGridView::PlaceDraggedItem(int index) {
  ScopedFrameworkMarker marker(FrameworkMarker::kGridViewDragObjects);
  CListViewItem* item = GetItem(index);
  // Shows the item only if it has no control yet, for example when its cell has scrolled out of
  // the visible range.
  if (!item || (!item->GetControl() && platform::Failed(ShowItem(item))) || !item->GetControl()) {
    return;
  }
  CControl* control = item->GetControl();
  control->PassThroughD(1, 0);
  control->StopAllAnimations(StopMode::kComplete, true);
  control->SetVisibility(1.0F);
  // Centred on the finger horizontally and standing on it.
  const platform::POINT point = layout_->GetDragPoint();
  const SizeF cell = layout_->GetCellSize();
  // With the finger at (200, 300) and a cell of 120 by 100 the item goes to (140, 200): its middle
  // is at x 200 and its lower edge at y 300.
  control->SetPosition(static_cast<int>(static_cast<float>(point.x) - (cell.width * 0.5F)),
                       static_cast<int>(static_cast<float>(point.y) - cell.height));
  if (!selection_) {
    return;
  }
  const int target = ItemIndexAtPoint(point.x, point.y, false);
  if (target < 0) {
    selection_->SetPosition(kSelectionParked, kSelectionParked);
    return;
  }
  selection_->StopAllAnimations(StopMode::kComplete, false);
  // The focus follows the finger during the drag, so it is on the target before any drop.
  layout_->SetFocusIndex(target);
  PlaceSelection(layout_->GetFocusIndex());
}

platform::POINT CGridView::CanvasOrigin() const {
  platform::RECT rect;
  if (!Element() || platform::Failed(Element()->GetCanvasRect(&rect))) {
    return {};
  }
  return platform::POINT{rect.left, rect.top};
}

int CGridView::ItemIndexAtPoint(int x, int y, bool from_screen) {
  if (!layout_) {
    return -1;
  }
  if (from_screen) {
    if (platform::Failed(ScreenToCanvas(&x, &y))) {
      return -1;
    }
    const platform::POINT origin = CanvasOrigin();
    // A canvas point of (210, 150) in a grid at (10, 50) becomes (200, 100).
    x -= origin.x;
    y -= origin.y;
  }
  return layout_->HitTest(static_cast<float>(x), static_cast<float>(y));
}

// Copies the whole record and replaces only the point. On false `local` is left unwritten and must
// not be used.
bool CGridView::ToGridCoordinates(const platform::GESTUREINFO& gesture, platform::GESTUREINFO* local) {
  int x = gesture.ptsLocation.x;
  int y = gesture.ptsLocation.y;
  if (platform::Failed(ScreenToCanvas(&x, &y))) {
    return false;
  }
  const platform::POINT origin = CanvasOrigin();
  *local = gesture;
  local->ptsLocation =
      platform::POINTS{static_cast<std::int16_t>(x - origin.x), static_cast<std::int16_t>(y - origin.y)};
  return true;
}

}  // namespace framework
