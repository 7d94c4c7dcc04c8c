#pragma once

// CGridView: the list view that places its items in a grid of equal cells, the "GridView" element of
// layouts. Where each item stands, which has the focus and how keys and gestures move the focus or the
// content is decided by the layout it owns: the fixed grid, the row-scrolling grid or the hexagon grid
// with flick scrolling and drag and drop (chosen by the element's Scrollable and HexagonGrid flags).
//
// Children: "GridItem" is the item template, with "Normal" and "Focus" below it (each holding an image
// "Image"; "Focus" only where items show the focus themselves, i.e. not in a hexagon grid). "NoItems",
// anywhere below, shows while the grid is empty; the optional "Selection" marks the focused item. Item
// positions are the layout's, relative to the grid; gesture points are taken into the grid's own
// coordinates before anything tests them.
//
// Drag and drop (hexagon grids): a hold on an item picks it up, pans carry it (the other items dimmed,
// the selection on the item under it), the pan's end drops it and raises ItemMoved (from, to); the grid
// does not reorder its items itself.
//
// Ownership: the grid owns its layout and holds the selection and the template with a reference each.
// UI thread only; the layout's frame callback arrives on it.

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/controls/grid/grid_layout.h"
#include "framework/controls/lists/base_list_view.h"
#include "framework/core/base/event.h"
#include "platform/base/geometry.h"
#include "platform/base/ref_ptr.h"
#include "platform/windowing/gesture.h"

namespace framework {

// (from index, to index): a dragged item was dropped on another.
using ItemMovedEvent = CEvent<int, int>;

// A dragged item and the items around it while it is carried.
constexpr float kDimmedItemVisibility = 0.6F;
// AnimateRowItems without expanding: the items return to their columns this long after the slide ends,
// in this time.
constexpr float kRowReturnDelay = 0.1F;
constexpr float kRowReturnDuration = 0.01F;
// Where the selection waits while a dragged item is over no item.
constexpr int kSelectionParked = -1000;

class CGridView final : public CBaseListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CGridView");

  CGridView();

  bool IsKindOf(TypeId type) const override;
  // Clears the key-held flag when the change succeeded.
  platform::HRESULT SetMessageEnabled(bool enabled, bool propagate) override;
  void OnChildAdded(CControl* child) override;
  // E_INVALIDARG without "GridItem.Normal.Image", "NoItems", layout or template, and without
  // "GridItem.Focus.Image" where items show the focus; E_FAIL (after OnInitComplete) without a canvas
  // window.
  platform::HRESULT FireInitComplete() override;
  // Requires a CResourceGridView (E_INVALIDARG); creates and configures the layout. The grid itself
  // turns transparent.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // "Rows", "Columns", "ItemCount", "FocusRow", "VisibleItemCount", "FirstVisibleItemIndex", "Type",
  // the drag values, then the control part with its children.
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // The items on screen (through their "Normal" or "Focus" part), or "NoItems" when empty.
  platform::HRESULT SaveChildrenToRegistry() override;
  // Keys, soft keys, stylus and gestures; 0 while the grid is invisible or message-disabled.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;

  int GetFocusIndex() const override;
  platform::HRESULT RemoveAllItems() override;
  platform::HRESULT Rebuild(int focus_index) override;
  platform::HRESULT Reload() override { return Rebuild(-1); }
  std::u16string_view GetItemTemplateName() const override { return u"GridItem"; }
  CControl* GetItemTemplate() const override { return item_template_.Get(); }
  void SaveViewState() override;
  void RestoreViewState() override;
  void SetResetViewOnRepopulate(bool reset) override { reset_view_on_repopulate_ = reset; }
  bool GetResetViewOnRepopulate() const override { return reset_view_on_repopulate_; }

  // Keeps `selection` (null allowed) with its current position as the offset from the focused item.
  void SetSelectionControl(CControl* selection);
  // E_INVALIDARG for an index outside the items (while there are any); then Reload.
  platform::HRESULT SetFocusIndex(int index);
  // Slides the items of each visible row out from (expand) or back to the row's first column over
  // `duration` seconds. E_NOTIMPL for a non-zero `reserved`.
  platform::HRESULT AnimateRowItems(int reserved, float duration, bool expand);
  // Rebuild, after scrolling back to the top when `reset` is set.
  platform::HRESULT RebuildWithScrollReset(int focus_index, bool reset);
  int GetIndexAt(int row, int column) const;
  // Lays out and shows the visible items around the layout's focus (`focus_index` when it is an item's).
  int Refresh(int focus_index);
  // The layout for the flags; the hexagon wins over the scrolling grid.
  platform::HRESULT CreateLayout(bool scrollable, bool hexagon);

  // The item under the point (screen coordinates when `from_screen`, else the grid's own); -1 for none.
  int ItemIndexAtPoint(int x, int y, bool from_screen);
  // One frame of the layout's scroll animation; see CGridLayout::StepAnimation.
  void OnFrameTick(bool* moved, bool* continuing);
  platform::LRESULT OnGesture(platform::DWORD gesture_id);

  ControlEvent& ItemHeld() { return item_held_; }
  ItemMovedEvent& ItemMoved() { return item_moved_; }
  // Lent; null before initialisation.
  CGridLayout* GetLayout() const { return layout_.get(); }

 private:
  ~CGridView() override;

  platform::LRESULT OnKeyDown(platform::WPARAM key);
  platform::LRESULT OnKeyUp(platform::WPARAM key);
  void OnWindowMoved();
  // Steps 1-4 of a key move: true when the layout moved the focus.
  bool MoveForKey(platform::WPARAM key);
  platform::LRESULT OnPanGesture(const platform::GESTUREINFO& gesture);
  platform::LRESULT OnFlickGesture(const platform::GESTUREINFO& gesture);
  platform::LRESULT OnSelectGesture(const platform::GESTUREINFO& gesture);
  // The record with its point in the grid's coordinates; false when it cannot be converted.
  bool ToGridCoordinates(const platform::GESTUREINFO& gesture, platform::GESTUREINFO* local);
  // The grid's origin in its canvas's client coordinates.
  platform::POINT CanvasOrigin() const;
  void ShowItemAt(int index, bool focused);
  void ShowFocusAppearance(CControl* control, bool focused) const;
  void PlaceDraggedItem(int index);
  void PlaceSelection(int focus);
  void DropDraggedItem(int dragged, const platform::GESTUREINFO& gesture);
  bool CountsAsVisible(const CControl& control) const;
  platform::HRESULT SaveItemToRegistry(std::u16string_view parent_path, int index, CControl* control);
  platform::HRESULT ReadClientRect(platform::RECT* rect) const;

  ControlEvent item_held_;
  ItemMovedEvent item_moved_;
  IndexRange realised_{0, 1};
  int realised_focus_ = -1;
  IndexRange saved_range_{0, 1};
  int saved_focus_ = -1;
  int saved_scroll_offset_ = 0;
  int saved_focus_index_ = 0;
  std::unique_ptr<CGridLayout> layout_;
  bool key_held_ = false;
  platform::RefPtr<CControl> selection_;
  platform::RefPtr<CControl> item_template_;
  // Items switch between their "Normal" and "Focus" parts; off in a hexagon grid.
  bool focus_appearance_ = true;
  // A stylus-down stopped a running scroll: the tap that follows selects nothing.
  bool scroll_stopped_ = false;
  // A dragged item was just dropped: flicks are ignored until the gesture ends.
  bool dropped_ = false;
  // A tap selected an item; its action is raised at the stylus-up.
  bool action_pending_ = false;
  PointF selection_offset_;
  platform::RECT client_rect_;
  // The next frame cancels the layout's gesture instead of stepping it.
  bool skip_frame_ = false;
  bool reset_view_on_repopulate_ = true;
  bool touch_session_begun_ = false;
};

}  // namespace framework
