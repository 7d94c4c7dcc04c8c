#pragma once

// CListView: the vertical list, the "ListView" element of layouts. Items stand in rows of a fixed number
// of columns; the focused one is marked by the highlight child "Focus", whose "Move Sequence",
// "Skip Sequence" and "Action Sequence" play as the focus moves and acts. The user moves the focus with
// the arrow keys (a held key moves at once and bumps at the ends; a fresh press wraps a one-column list),
// taps, pans and flicks. The focused row stands at an offset that grows linearly with its row number,
// the other rows stacked above and below it; in a one-column list the focused item's own control is
// hidden under the highlight.
//
// The base of the focus, Slate and Quartz list views, which reach the state below directly. Geometry is
// in pixels relative to the list; row offsets are computed in single precision and truncated where a
// control takes a whole pixel.
//
// Ownership: the list holds the highlight, the template child and the Move and Action Sequences with a
// reference each; the Skip Sequence is borrowed (it is the Move Sequence when the highlight has none).
// UI thread only; completions of animations and sequences arrive on it.

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/controls/lists/base_list_view.h"
#include "framework/controls/lists/scroll_gesture.h"
#include "framework/core/element/control.h"
#include "platform/base/geometry.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/virtual_keys.h"

namespace framework {

class CResourceListView;

class CControlSequence;
class CListView;

// (sender): an intro or outro animation ended, or every item was removed.
using AnimationCompletedEvent = CEvent<CListView*>;

// Durations of the list's own moves, in seconds.
constexpr float kKeyMoveDuration = 0.2F;
constexpr float kTapScrollDuration = 0.2F;
constexpr float kWrapDuration = 0.2F;
constexpr float kPanSettleDuration = 0.3F;
constexpr float kFlickScrollDuration = 0.9F;
// A programmatic move takes this share of its duration per row crossed.
constexpr float kScrollSharePerRow = 0.2F;
// A flick moves one row per item height of this share of its speed.
constexpr float kFlickSpeedShare = 0.5F;
// The fade that hides the newly focused item outlasts the move by this much.
constexpr float kFadeOverlap = 0.01F;
// The focus change that a rebuild plays.
constexpr float kRebuildMoveDuration = 0.01F;

class CListView : public CBaseListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CListView");

  CListView();

  bool IsKindOf(TypeId type) const override;
  // "Focus" becomes the highlight (with its sequences), "ListItem" the template; "No Items" is shown and
  // every other child hidden. Names ignore case.
  void OnChildAdded(CControl* child) override;
  // Lists are never cloned: E_NOTIMPL.
  platform::HRESULT Clone(CControl* parent, platform::RefPtr<CControl>* clone) override;
  // Requires a CResourceListView with Columns, ItemWidth and ItemHeight of at least 1 (E_INVALIDARG,
  // checked before the list attaches). The list itself turns transparent.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // "FocusRow", "ItemCount" (rows), "VisibleItemCount", "FirstVisibleItemIndex", "Type" "CListView", then
  // the control part with its children.
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // The items on screen, under "<list path>\<control name>.<index>"; the focused one through the
  // highlight; "No Items" for an empty list.
  platform::HRESULT SaveChildrenToRegistry() override;
  // Keys, soft keys and gestures; 0 while the list is invisible or message-disabled.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;

  int GetFocusIndex() const override;
  // Clears the moving and key-repeat flags and raises AnimationCompleted after the base removal.
  platform::HRESULT RemoveAllItems() override;
  platform::HRESULT Rebuild(int focus_index) override;
  platform::HRESULT Reload() override;
  std::u16string_view GetItemTemplateName() const override;
  CControl* GetItemTemplate() const override;

  // Moves the laid-out rows by `offset` pixels (negative: up), animated unless a key is held; rows that
  // come in are realised, rows that leave are released.
  virtual platform::HRESULT ScrollBy(float offset, float duration);
  // The item under canvas point (x, y), by rows from the highlight; -1 outside the items or without a
  // highlight.
  virtual int HitTestItem(int x, int y);
  // Hooks of the Slate view; nothing here.
  virtual void SetOverscan(int /*pixels*/) {}
  virtual void EnableEdgeFade() {}
  // Moves the focus to `index`, animated over |rows crossed| x duration x kScrollSharePerRow; raises
  // Navigate (kFocus, kMoveStarted) and, when the move ends, (kFocus, kMoveEnded). `fade` is the Slate
  // view's. Nothing for an index outside the items.
  virtual platform::HRESULT ScrollToIndex(int index, float duration, bool fade, AnimationCurve curve);
  // ScrollToIndex to the first or last row with the ease-in-out curve.
  virtual platform::HRESULT ScrollToEnd(bool to_first, float duration);
  // Rows slide down into place and fade in, one column after another from `delay`; AnimationCompleted at
  // the end. Keys are refused meanwhile.
  virtual platform::HRESULT PlayIntroAnimation(float delay);
  // Every visible row swings sideways and back, lower rows further; AnimationCompleted at the end.
  virtual platform::HRESULT PlayOutroAnimation(bool swing_right);
  // Replace the held sequence and record its size.
  virtual void SetMoveSequence(CControlSequence* sequence);
  virtual void SetActionSequence(CControlSequence* sequence);
  virtual platform::SIZE GetItemSize() const;
  // One sub key prefix + index per item, each item realised first and written as a CListViewItem.
  virtual platform::HRESULT SaveItemsToRegistry(platform::HKEY key, std::u16string_view prefix);
  // Navigate (kSettled, kBegin), the Move Sequence, then the focus change of the items.
  virtual platform::HRESULT PlayMoveSequence(float duration, bool animate);
  // Called for each item the Slate view places; nothing here.
  virtual void OnItemPlaced(int index, CControl* control, float duration, PointF position, float delay);
  // Fades the old item in and the new one out (one-column lists); true when an animation that ends the
  // move (OnMoveFinished) was started.
  virtual bool OnFocusChanged(float duration, CListViewItem* new_item, CListViewItem* old_item);
  // The highlight's y when the focus is on `row`.
  virtual float GetRowOffset(int row);
  // Releases every item and places the rows around the focus (row, column).
  virtual platform::HRESULT LayoutAt(int row, int column);
  // Adds dy to the y of every realised control of the row.
  virtual platform::HRESULT OffsetRow(int row, float dy);
  // The short device signal at the end of a held key's travel.
  virtual void Bump();
  // A gesture that no child handled.
  virtual platform::LRESULT OnGesture(platform::DWORD gesture_id);
  virtual platform::LRESULT HandleSelect(const platform::GESTUREINFO& gesture);
  virtual platform::LRESULT HandleDoubleSelect(const platform::GESTUREINFO& gesture);
  virtual platform::LRESULT HandleGestureEnd(const platform::GESTUREINFO& gesture);
  virtual platform::LRESULT HandlePan(const platform::GESTUREINFO& gesture);
  virtual platform::LRESULT HandleFlick(const platform::GESTUREINFO& gesture);
  // Rows follow the finger under a fixed highlight; whole rows move the focus.
  virtual void PanBy(float dy);
  virtual void BeginPan();
  // Settles the rows at the focus row.
  virtual void EndPan();
  // The last realised index and the last complete row from the top row.
  virtual void GetVisibleRange(int* last_index, int* last_row);
  // The first descendant, depth first, that is of `type`; lent, null when none.
  virtual CControl* FindDescendantOfType(CControl* control, TypeId type);
  // Ends a running pan and silences the rest of the gesture.
  virtual platform::HRESULT CancelGesture();

  // Key moves. `moved` tells whether the focus moved (or was shown).
  void MoveDown(float duration, bool* moved);
  void MoveUp(float duration, bool* moved);
  // The animation of a one-row move; the focus has been changed already.
  void StepFocus(bool up, float duration);
  // Places the items of `row` at y; false when the row is incomplete (past the end).
  bool PlaceRow(int row, float y);
  // Enter, a tap on the focused item, a double tap after a tap that moved the focus.
  void DoAction();
  platform::HRESULT OnActionSequenceDone();
  // Ends a focus move: Navigate (kSettled, kEnd), then (kFocus, kMoveEnded or kEnd).
  platform::HRESULT OnMoveFinished();
  platform::HRESULT RaiseAnimationCompleted();
  void DragFocusBy(float dy);
  void LayoutAroundFocus(int row, float offset, bool clamped);
  // A vertical flick's scroll is running.
  bool IsFlickScrolling() const;

  AnimationCompletedEvent& AnimationCompleted() { return animation_completed_; }
  CControl* GetFocusHighlight() const { return focus_.Get(); }
  int GetFocusRow() const { return focus_row_; }
  int GetPreviousFocusRow() const { return previous_focus_row_; }
  int GetPreviousFocusColumn() const { return previous_focus_column_; }
  int GetColumns() const { return columns_; }
  int GetFocusHeight() const { return focus_height_; }
  bool IsMoving() const { return moving_; }

 protected:
  ~CListView() override;

  // The start of the initialisation that the Slate view shares: `resource` must be a list description
  // whose columns and item size, which divide the geometry, are at least 1 (a layout without digits gives
  // 0), else E_INVALIDARG before the list attaches. Then the control part is initialised and the columns,
  // the visible rows and the item size are taken; `*list` is the description, lent.
  platform::HRESULT InitGridFrom(CControl* parent, const CResourceControl* resource, const CResourceListView** list);
  // The initialisation that the Slate view shares, after the grid: the list size from the control, the
  // list made transparent (its failure returned), the highlight at the top, the focus on the first item.
  platform::HRESULT ResetListState();
  // A one-column list shows its focus from the start (ModeChanged tells); opens the touch session.
  void OpenFocusMode();
  // Counts the rows, lays them out at `focus_index` and, with the focus shown, plays the focus change of
  // a rebuild.
  void RelayOut(int focus_index);
  // Releases every item and puts the focus and the previous focus at (row, column).
  void ClearLayout(int row, int column);
  // The start of the list and focus views' layout. An empty list puts the focus on row -1 and answers
  // false. Otherwise the items are released, the focus put at (row, column) and its row placed at its
  // offset (*y0), then the rows above it until the first row or one that is incomplete (or, with
  // `within_list`, until the rows pass the top edge); the top row and the visible rows down to the focus
  // row are counted.
  bool LayoutFocusRow(int row, int column, bool within_list, float* y0);
  // The "No Items" child written as a snapshot under the list, when the list has one.
  platform::HRESULT SaveNoItemsToRegistry();

  // The focus index of (row, column).
  int IndexOf(int row, int column) const { return column + (columns_ * row); }
  // The control of the item at `index`, lent; null without one.
  CControl* ControlAt(int index) const;
  // The control of the item at `index`, shown (realised) first; null when it cannot be.
  CControl* ShownControlAt(int index);
  // The row that holds the item at `index`.
  int RowOf(int index) const { return index / columns_; }
  // A key move at the last (down) or first row: a held key bumps and stops, a fresh press wraps a
  // one-column list. True when a move is reported.
  bool MoveAtEnd(bool down);
  // Shows the items of `row` one item height below (above) the control given, from its x on.
  void PlaceRowBelow(int row, const CControl& above);
  void PlaceRowAbove(int row, const CControl& below);
  void ReleaseRow(int row);
  // Animates the controls of `row` to y (truncated) over `duration`; they are shown first.
  void AnimateRowTo(int row, float y, float duration, AnimationCurve curve);
  void SetRowY(int row, float y);
  // Stops (and hides) the controls of rows top row .. last row; E_OUTOFMEMORY, with AnimationCompleted
  // raised, when one is missing.
  platform::HRESULT PrepareRowAnimation(int last_row, StopMode mode, bool hide);
  // Where the snapshot finds an item: on screen, passed over (no control, above the top edge), or below
  // the bottom edge (the walk ends).
  enum class OnScreen { kShown, kPassOver, kBelow };
  OnScreen ItemOnScreen(int index) const;
  std::u16string_view UialParentPath() const;
  // Ends what ScrollToIndex left without an end: a program move with no animation running.
  void FinishUnansweredMove();
  void BindFocusHighlight(CControl* child);

  // The side keys, which the vertical lists report rather than act on.
  static constexpr std::array<ReportedKey, 2> kSideKeys{{
      {platform::VK_LEFT, NavigateCode::NAV_LEFT},
      {platform::VK_RIGHT, NavigateCode::NAV_RIGHT},
  }};

  AnimationCompletedEvent animation_completed_;
  platform::RefPtr<CControl> focus_;
  int focus_row_ = 0;
  int focus_column_ = 0;
  int previous_focus_row_ = 0;
  int previous_focus_column_ = 0;
  int list_width_ = 0;
  int list_height_ = 0;
  int columns_ = 1;
  int visible_rows_ = 0;
  int total_rows_ = 0;
  int item_width_ = 0;
  int item_height_ = 0;
  int focus_width_ = 0;
  int focus_height_ = 0;
  int top_row_ = 0;
  float pan_remainder_ = 0;
  float key_move_duration_ = kKeyMoveDuration;
  platform::RefPtr<CControlSequence> move_sequence_;
  CControlSequence* skip_sequence_ = nullptr;
  platform::RefPtr<CControlSequence> action_sequence_;
  platform::RefPtr<CControl> item_template_;
  // Canvas coordinates of the last pan or begin point; -1, -1 when none.
  platform::POINT gesture_start_{-1, -1};
  bool program_move_ = false;
  bool key_repeat_ = false;
  int visible_height_ = 0;
  bool moving_ = false;
  bool focus_shown_ = false;
  // An intro or outro runs (in the Slate view: a wrap runs).
  bool intro_outro_ = false;
  bool vibrate_on_bump_ = true;
  bool pan_ = false;
  bool horizontal_pan_lock_ = false;
  bool tap_moved_focus_ = false;
  bool flick_swallow_ = false;
  FlickDirection flick_direction_ = FlickDirection::kNone;
  SizeF action_sequence_size_;
  SizeF move_sequence_size_;
  bool drag_focus_ = false;
  bool pan_list_ = false;
  // The touch performance session was begun by this list (and is ended by its destructor).
  bool touch_session_begun_ = false;
};

}  // namespace framework
