#pragma once

// CGridLayout: the placement engine of a grid view (grid_view.h) and the interface through which the
// grid talks to every layout. It turns item indexes into rows, columns and pixel positions relative to
// the grid, decides which items are visible, moves the focus for the arrow keys and finds the item under
// a point. This class is the fixed grid, which never scrolls and ignores gestures; the scrolling and
// hexagon layouts replace what they need.
//
// Indexes run row by row (index = row x columns + column). Without a column, or with a cell smaller than
// 1 x 1 (metrics never computed or refused), the layout has no grid: the visible range is empty, moves
// give false and hit tests -1.
//
// Ownership: a plain object owned by its grid view; the element and the owner are borrowed and outlive
// the layout. UI thread only.

#include "framework/core/element/control_types.h"
#include "platform/base/geometry.h"
#include "platform/base/hresult.h"
#include "platform/lattice/lattice.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/messages.h"

namespace framework {

class CGridView;

// [first, end) item indexes.
struct IndexRange {
  int first = 0;
  int end = 0;
};

class CGridLayout {
 public:
  CGridLayout() = default;
  virtual ~CGridLayout() = default;
  CGridLayout(const CGridLayout&) = delete;
  CGridLayout& operator=(const CGridLayout&) = delete;

  virtual void SetCellSize(float width, float height);
  virtual void SetViewSize(float width, float height);
  // The focus becomes 0 when it lies past the new count, -1 when there are no items.
  virtual void SetItemCount(int count);
  virtual PointF GetItemPosition(int index) const;
  SizeF GetCellSize() const { return cell_; }
  // Only the hexagon layout takes a fixed column count.
  virtual void SetColumnCount(int /*columns*/) {}
  // 0 without a column.
  virtual int GetRowOfIndex(int index) const;
  virtual int GetColumnOfIndex(int index) const;
  // Rows below 0 count back from the end: columns x (row + 1) - column.
  int GetIndexAt(int row, int column) const;
  virtual IndexRange GetVisibleRange() const;
  int GetRowCount() const { return rows_; }
  int GetColumnCount() const { return columns_; }
  // Rows, columns and centring margins from the view and cell sizes. E_FAIL (nothing changed) for a cell
  // that is not larger than 0 on both axes.
  virtual platform::HRESULT UpdateMetrics();
  // Key moves; true when the key was handled. `repeat` is set for auto-repeated key-downs.
  virtual bool MoveUp(bool repeat);
  virtual bool MoveDown(bool repeat);
  virtual bool MoveLeft(bool repeat);
  virtual bool MoveRight(bool repeat);
  // Unchecked here; the scrolling layouts take only an index of an item.
  virtual void SetFocusIndex(int index) { focus_ = index; }
  int GetFocusIndex() const { return focus_; }
  void SetHorizontalWrapAround(bool wrap) { horizontal_wrap_ = wrap; }
  void SetVerticalWrapAround(bool wrap) { vertical_wrap_ = wrap; }
  bool GetHorizontalWrapAround() const { return horizontal_wrap_; }
  bool GetVerticalWrapAround() const { return vertical_wrap_; }
  void SetElement(platform::ILatticeElement* element) { element_ = element; }
  void SetOwner(CGridView* owner) { owner_ = owner; }
  // Where the platform classes the key as linear, up and down walk through every item in index order,
  // wrapping at both ends; true then when there is more than one item. False, nothing changed, for any
  // other key or class.
  bool StepLinearKey(platform::WPARAM key);
  SizeF GetViewSize() const { return view_; }
  // The item whose cell holds the point (relative to the grid); -1 for none.
  virtual int HitTest(float x, float y) const;

  // Gestures, with the record being dispatched (screen coordinates); true asks the grid to refresh.
  virtual bool OnPan(const platform::GESTUREINFO* /*gesture*/) { return false; }
  virtual bool OnFlick(const platform::GESTUREINFO* /*gesture*/) { return false; }
  virtual bool OnHold(const platform::GESTUREINFO* /*gesture*/) { return false; }
  // `gesture` may be null.
  virtual bool OnGestureEnd(const platform::GESTUREINFO* /*gesture*/) { return false; }
  virtual void CancelGesture() {}
  virtual bool IsScrolling() const { return false; }
  virtual bool IsFlicking() const { return false; }
  virtual bool IsPanning() const { return false; }
  bool IsIdle() const { return !IsScrolling(); }
  // One frame of a running scroll animation: `moved` tells whether the content moved, `continuing`
  // whether frames are still wanted. Answers whether it is still running; nothing written when it was
  // not running.
  virtual bool StepAnimation(bool* /*moved*/, bool* /*continuing*/) { return false; }
  virtual void StopFlickIfSettled() {}
  // kFocusRowVisible (the focus row lies in the rows laid out) is the mode the grid uses; any other asks
  // whether the whole cell lies inside the view.
  virtual bool IsFocusVisible(int /*mode*/) const { return true; }
  virtual bool IsOverscrolled() const { return false; }
  virtual void SetPaginatedScrolling(bool /*paginated*/) {}
  virtual int GetDraggedIndex() const { return -1; }
  virtual int GetScrollOffset() const { return 0; }
  virtual void SetScrollOffset(int /*offset*/) {}
  virtual platform::SIZE GetViewPixelSize() const { return {}; }
  virtual platform::POINT GetDragPoint() const { return {}; }
  virtual void RestoreScrollOffset(int /*offset*/) {}
  int GetStoredFocus() const { return focus_; }
  void SetStoredFocus(int focus) { focus_ = focus; }
  virtual void SetFirstRow(int /*row*/) {}
  virtual void SetScreenOrigin(int /*x*/, int /*y*/) {}
  virtual void SetAutoScrollPeriod(int /*milliseconds*/) {}
  virtual void EnsureFocusVisible() {}

 protected:
  // Columns to place items in and a cell of at least 1 x 1.
  virtual bool HasGrid() const;
  // Stores the count and keeps the focus on an item (0, or -1 without items).
  void StoreItemCount(int count);
  // The index of the last item's row; -1 without items or grid.
  int LastRow() const;

  int count_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  SizeF cell_{1.0F, 1.0F};
  SizeF view_;
  int y_margin_ = 0;
  int x_margin_ = 0;
  int focus_ = -1;
  bool horizontal_wrap_ = false;
  bool vertical_wrap_ = false;
  platform::ILatticeElement* element_ = nullptr;
  CGridView* owner_ = nullptr;
};

// The mode of IsFocusVisible that asks whether the focus row lies in the rows laid out.
constexpr int kFocusRowVisible = 0;

}  // namespace framework
