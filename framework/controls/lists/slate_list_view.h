#pragma once

// CSlateListView: the "SlateListView" element, the list of the Slate style. It keeps the list view's
// rows, columns, taps, pans and flicks, and changes how rows and highlight move:
// - the highlight slides down the list in proportion to the focused row, and a one-row step scrolls the
//   rows by what keeps the focused row under it (the Quartz view overrides the two step quantities and
//   the offset to hold its focus in the middle);
// - item controls are built from the "ListItem" description of the layout, recycled last released first;
// - the item under the highlight is hidden and, with edge fading on, rows near the edges are dimmed;
// - a held arrow key accelerates (key_repeat.h) and stops at the ends; a fresh press at an end of a
//   one-column list wraps to the other end, and every message is refused while the wrap runs;
// - an overscan distance shifts the focus up and keeps rows realised above the top edge.
//
// Its own DoAction, StepFocus, PlaceRow, MoveUp, MoveDown and OnMoveFinished stand beside the list
// view's (they hide them, they do not override them): what the list view runs, a tap's action included,
// stays the list view's.
//
// Ownership: as the list view; the item description is held with a reference. UI thread only;
// completions of animations arrive on it.

#include <cstdint>

#include "framework/controls/lists/list_view.h"
#include "framework/core/layout/resource_control.h"
#include "platform/base/ref_ptr.h"

namespace framework {

// Visibility of a row that edge fading dims.
constexpr float kEdgeFadeVisibility = 0.3F;

class CSlateListView : public CListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CSlateListView");

  CSlateListView() = default;

  bool IsKindOf(TypeId type) const override;
  // "Focus" becomes the highlight with its sequences (their sizes recorded); "ListItem" and "No Items"
  // are hidden; other children are left as they are. Names ignore case.
  void OnChildAdded(CControl* child) override;
  // Requires a CResourceListView with Columns, ItemWidth and ItemHeight of at least 1 (E_INVALIDARG,
  // checked before the list attaches). Keeps the "ListItem" description below it.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // Refused (0) while invisible or while a wrap runs; arrow keys accelerate while held.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;

  platform::HRESULT Rebuild(int focus_index) override;
  // Null: this view has no template child.
  CControl* GetItemTemplate() const override { return nullptr; }
  // ItemRealized (false), then pooled hidden; content and animations are left as they are. E_FAIL for a
  // null item or when the pool cannot grow (the item keeps its control).
  platform::HRESULT ReleaseItemControl(CListViewItem* item) override;
  // The last pooled control, else a new one from the description; ItemRealized (true) in either case.
  platform::HRESULT RealizeItem(CListViewItem* item) override;
  // A hidden control of item size built from the "ListItem" description; E_INVALIDARG without one.
  platform::HRESULT CreateDefaultItemControl(platform::RefPtr<CControl>* control) override;

  // Moves the realised rows by `offset` (positive: down), realising the row that comes in at the edge
  // the rows move away from; rows that leave stay realised until the next layout.
  platform::HRESULT ScrollBy(float offset, float duration) override;
  void SetOverscan(int pixels) override { overscan_ = pixels; }
  void EnableEdgeFade() override { edge_fade_ = true; }
  // Ends a running move, then MoveToIndex. Nothing for an empty list or an index outside the items.
  platform::HRESULT ScrollToIndex(int index, float duration, bool fade, AnimationCurve curve) override;
  platform::HRESULT ScrollToEnd(bool to_first, float duration) override;
  platform::HRESULT PlayMoveSequence(float duration, bool animate) override;
  // Edge fading: dimmed near the top and bottom edges, hidden under the highlight.
  void OnItemPlaced(int index, CControl* control, float duration, PointF position, float delay) override;
  float GetRowOffset(int row) override;
  platform::HRESULT LayoutAt(int row, int column) override;

  // Stops the animations of every item control, of the highlight and of the list; clears the
  // wrap-running and moving flags. Mode kComplete runs the completions (and so the end events).
  virtual void StopMoveAnimations(StopMode mode);
  // UIAL values of the grid position, then the control part and the highlight.
  virtual platform::HRESULT SaveGridState(platform::HKEY key, std::u16string_view prefix);
  // Navigate (kSettled, kBegin), the Move Sequence, and the fade of the newly focused item that ends the
  // move; without that fade the move ends at once.
  virtual platform::HRESULT PlayFocusTransition(float duration, bool animate, float delay);
  // The highlight's y when the focus is on `row`.
  virtual float ComputeRowOffset(int row, int focus_row);
  // Moves the focus to `index` and places every item around it, animated over `duration` scaled by the
  // rows crossed; `fade` dims the edges in the last tenth of the move.
  virtual platform::HRESULT MoveToIndex(int index, float duration, bool fade, AnimationCurve curve);
  // Where the item that loses the focus stands before the rows scroll.
  virtual float GetLeavingItemOffset(bool up, float focus_height, float item_height, float old_offset);
  // How far the rows scroll for a one-row step.
  virtual float GetStepScrollDistance(bool up, float item_height, float old_offset, float new_offset);

  void StepFocus(bool up, float duration);
  void MoveDown(float duration, bool* moved);
  void MoveUp(float duration, bool* moved);
  void UpdateRepeatDuration(platform::DWORD now);
  bool PlaceRow(int row, float y);
  void DoAction();
  platform::HRESULT OnMoveFinished();
  platform::HRESULT OnActionSequenceDone();
  platform::HRESULT OnWrapFinished();

  bool IsWrapRunning() const { return intro_outro_; }
  float GetRepeatDuration() const { return repeat_duration_; }

 protected:
  ~CSlateListView() override = default;

  // StopMoveAnimations (kComplete), then OnMoveFinished unless the stop already ran it.
  void EndRunningMove();
  // The highlight's part of MoveToIndex: to y0 over `duration`, the Skip Sequence, the end of a wrap.
  void MoveHighlightTo(float y0, float duration, AnimationCurve curve);
  // Shows each item of `row` at y, from x = 0, and makes it fully visible (a row realised by a scroll).
  void RealizeRowAt(int row, float y);
  platform::HRESULT OnVerticalKey(bool up);
  platform::LRESULT OnKeyUp(platform::WPARAM key);

  int overscan_ = 0;
  platform::DWORD key_down_time_ = 0;
  float repeat_duration_ = kKeyMoveDuration;
  platform::RefPtr<CResourceControl> item_description_;
  bool edge_fade_ = false;
  bool wide_ = false;
  // A move has raised (kSettled, kBegin) and not yet its end events.
  bool move_open_ = false;
};

}  // namespace framework
