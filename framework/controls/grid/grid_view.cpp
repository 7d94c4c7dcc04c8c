// The grid view's data, initialisation, children, layout choice and view state.

#include "framework/controls/grid/grid_view.h"

#include <new>

#include "framework/controls/grid/hexagon_grid_layout.h"
#include "framework/controls/grid/scrollable_grid_layout.h"
#include "framework/core/base/string_compare.h"
#include "framework/core/host/canvas.h"
#include "framework/core/host/perf_sessions.h"
#include "framework/core/layout/resource_grid_view.h"
#include "platform/windowing/window_position.h"

namespace framework {

// Builds and configures the grid view, takes in its named children and passes index queries to the
// layout it owns. InitFromResource creates the layout and FireInitComplete checks that the needed
// children arrived, so most other methods answer -1, fail or do nothing while there is no layout.
// The realised range and realised focus record what the last refresh put on screen. Removing items
// and saving or restoring the view state must keep that record in step with the layout.
CGridView::CGridView() = default;

CGridView::~CGridView() {
  selection_ = nullptr;
  item_template_ = nullptr;
  layout_.reset();
  // Set only at the successful end of InitFromResource, so a grid whose initialisation failed does
  // not end a session it never began.
  if (touch_session_begun_) {
    EndTouchPerfSession();
  }
}

bool CGridView::IsKindOf(TypeId type) const {
  return type == kTypeId || CBaseListView::IsKindOf(type);
}

platform::HRESULT CGridView::SetMessageEnabled(bool enabled, bool propagate) {
  const platform::HRESULT result = CBaseListView::SetMessageEnabled(enabled, propagate);
  if (platform::Succeeded(result)) {
    // OnMessage drops messages while the grid is disabled, so a key-up can be missed. Without this
    // the next first press would reach the layout as a repeat.
    key_held_ = false;
  }
  return result;
}

platform::HRESULT CGridView::CreateLayout(bool scrollable, bool hexagon) {
  if (hexagon) {
    // The reset destroys any previous layout even when the allocation gives null, so after
    // E_OUTOFMEMORY the grid has no layout at all.
    layout_.reset(new (std::nothrow) CHexagonGridLayout());
  } else if (scrollable) {
    layout_.reset(new (std::nothrow) CScrollableGridLayout());
  } else {
    layout_.reset(new (std::nothrow) CGridLayout());
  }
  if (!layout_) {
    return platform::E_OUTOFMEMORY;
  }
  layout_->SetOwner(this);
  return platform::S_OK;
}

platform::HRESULT CGridView::InitFromResource(CControl* parent, const CResourceControl* resource) {
  // The type test must come before the static_cast below, which checks nothing at run time.
  if (!resource || !resource->IsKindOf(CResourceGridView::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& grid = static_cast<const CResourceGridView&>(*resource);
  RETURN_IF_FAILED(CBaseListView::InitFromResource(parent, resource));
  const std::uint32_t flags = grid.GetFlags();
  const bool hexagon = (flags & kGridHexagon) != 0;
  if (hexagon) {
    // With this off, FireInitComplete does not ask for the "Focus" image and ShowFocusAppearance
    // leaves the parts unswitched.
    focus_appearance_ = false;
  }
  const platform::HRESULT result = CreateLayout((flags & kGridScrollable) != 0, hexagon);
  RETURN_IF_FAILED(result);
  layout_->SetPaginatedScrolling((flags & kGridPaginatedScrolling) != 0);
  // A column count of 0 or less is not passed on; the layout then keeps its own value.
  if (grid.GetColumns() > 0) {
    layout_->SetColumnCount(grid.GetColumns());
  }
  layout_->SetHorizontalWrapAround((flags & kGridHorizontalWrapAround) != 0);
  layout_->SetVerticalWrapAround((flags & kGridVerticalWrapAround) != 0);
  if (!Element()) {
    return platform::E_POINTER;
  }
  layout_->SetElement(Element());
  SetOpacity(0.0F);
  // The grid stays visible although its opacity is 0, because OnMessage ignores input at
  // visibility 0.
  SetVisibility(1.0F);
  BeginTouchPerfSession();
  touch_session_begun_ = true;
  return result;
}

void CGridView::OnChildAdded(CControl* child) {
  if (!child) {
    return;
  }
  const std::u16string_view name = child->GetName();
  if (TextEquals(name, u"GridItem", CaseRule::kIgnore)) {
    // Item controls are clones of the template and so start transparent too.
    child->SetOpacity(0.0F);
    child->SetVisibility(0.0F);
    item_template_ = platform::RefPtr<CControl>(child);
  } else if (TextEquals(name, u"NoItems", CaseRule::kIgnore)) {
    // Shown until the first Rebuild, which sets it according to the item count.
    child->SetVisibility(1.0F);
  } else if (TextEquals(name, u"Selection", CaseRule::kIgnore)) {
    SetSelectionControl(child);
  }
}

// All checks run before the event, so handlers of OnInitComplete can count on the layout and the
// template. A failure returned by Fire ends the method before the client rectangle is read.
platform::HRESULT CGridView::FireInitComplete() {
  if (focus_appearance_ && !FindChild(u"GridItem.Focus.Image", u"CImage")) {
    return platform::E_INVALIDARG;
  }
  if (!FindChild(u"GridItem.Normal.Image", u"CImage") || !FindDescendant(u"NoItems") || !layout_ || !item_template_) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(OnInitComplete().Fire(this, GetEmptyEventArgs()));
  // The starting value that OnWindowMoved compares with to notice a change of the client area.
  return ReadClientRect(&client_rect_);
}

platform::HRESULT CGridView::ReadClientRect(platform::RECT* rect) const {
  const platform::RefPtr<CCanvas> canvas = FindCanvas(const_cast<CGridView*>(this));
  if (!canvas || !canvas->GetHostedWindow() || !platform::GetClientRect(canvas->GetHostedWindow(), rect)) {
    return platform::E_FAIL;
  }
  return platform::S_OK;
}

void CGridView::SetSelectionControl(CControl* selection) {
  selection_ = platform::RefPtr<CControl>(selection);
  if (selection_) {
    // PlaceSelection adds this offset to an item's position and moves the control, so call this
    // method while the control still stands at its offset. A null selection leaves the old offset
    // as it was.
    selection_offset_ = selection_->GetPosition();
  }
}

int CGridView::GetFocusIndex() const {
  return layout_ ? layout_->GetFocusIndex() : -1;
}

int CGridView::GetIndexAt(int row, int column) const {
  return layout_ ? layout_->GetIndexAt(row, column) : -1;
}

platform::HRESULT CGridView::SetFocusIndex(int index) {
  if (!layout_) {
    return platform::E_UNEXPECTED;
  }
  const int count = static_cast<int>(GetItemCount());
  // With no items every index is accepted and only the reload happens. With 5 items, 4 is
  // accepted, while 5 and -1 give E_INVALIDARG.
  if (count > 0) {
    if (index < 0 || index >= count) {
      return platform::E_INVALIDARG;
    }
    layout_->SetFocusIndex(index);
  }
  // Reload passes -1, which makes Refresh keep the focus just set.
  return Reload();
}

platform::HRESULT CGridView::RebuildWithScrollReset(int focus_index, bool reset) {
  if (reset && layout_) {
    // Scrolled before the rebuild, so that the visible range is read at offset 0.
    layout_->RestoreScrollOffset(0);
  }
  return Rebuild(focus_index);
}

void CGridView::SaveViewState() {
  if (!layout_) {
    return;
  }
  saved_range_ = realised_;
  saved_focus_ = realised_focus_;
  saved_focus_index_ = layout_->GetStoredFocus();
  saved_scroll_offset_ = layout_->GetScrollOffset();
}

// Puts back only the record and the layout's state; it shows no item itself, so a Rebuild or
// Refresh has to follow. The restored range tells that Refresh which controls to release.
void CGridView::RestoreViewState() {
  if (!layout_) {
    return;
  }
  layout_->SetItemCount(static_cast<int>(GetItemCount()));
  layout_->SetStoredFocus(saved_focus_index_);
  layout_->SetFirstRow(0);
  realised_ = saved_range_;
  realised_focus_ = saved_focus_;
  layout_->RestoreScrollOffset(saved_scroll_offset_);
}

platform::HRESULT CGridView::RemoveAllItems() {
  if (layout_) {
    // Cancelled while the items still exist, since a drag refers to its item by index.
    layout_->CancelGesture();
  }
  skip_frame_ = false;
  RETURN_IF_FAILED(CBaseListView::RemoveAllItems());
  realised_ = IndexRange{0, 0};
  // -1 makes the next Refresh skip its release loop, as the old indices no longer name these
  // items.
  realised_focus_ = -1;
  if (layout_) {
    layout_->SetItemCount(0);
  }
  key_held_ = false;
  return platform::S_OK;
}

platform::HRESULT CGridView::AnimateRowItems(int reserved, float duration, bool expand) {
  if (reserved != 0) {
    return platform::E_NOTIMPL;
  }
  if (!layout_) {
    return platform::E_UNEXPECTED;
  }
  const IndexRange range = layout_->GetVisibleRange();
  platform::HRESULT result = platform::S_OK;
  platform::HRESULT first_failure = platform::S_OK;
  const int end_row = range.end > range.first ? layout_->GetRowOfIndex(range.end) : 0;
  for (int row = layout_->GetRowOfIndex(range.first); row < end_row; ++row) {
    const auto x0 = static_cast<int>(layout_->GetItemPosition(layout_->GetIndexAt(row, 0)).x);
    // Starts at 1 because column 0 is where the others slide from or to and stays in place.
    for (int column = 1; column < layout_->GetColumnCount(); ++column) {
      const CListViewItem* item = GetItem(layout_->GetIndexAt(row, column));
      CControl* control = item ? item->GetControl() : nullptr;
      if (!control) {
        continue;
      }
      const int x = control->GetX();
      if (expand) {
        result = control->AnimateX(x0, x, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
      } else {
        // Back to the first column, then home again out of sight once the slide has ended.
        result = control->AnimateXTo(x0, duration, 0.0F, AnimationCurve::kSharpOut, nullptr);
        if (platform::Succeeded(result)) {
          // With a duration of 0.3 the slide home starts at 0.4 and takes 0.01 seconds.
          result = control->AnimateXTo(x, kRowReturnDuration, duration + kRowReturnDelay, AnimationCurve::kSharpOut,
                                       nullptr);
        }
      }
      // A failure does not stop the remaining items; the first one is kept and returned at the
      // end.
      if (platform::Failed(result) && platform::Succeeded(first_failure)) {
        first_failure = result;
      }
    }
  }
  return platform::Failed(first_failure) ? first_failure : result;
}

}  // namespace framework
