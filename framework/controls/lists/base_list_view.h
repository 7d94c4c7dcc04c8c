#pragma once

// CBaseListView: the base of every control that shows a sequence of items (the vertical lists, the
// horizontal strip, the grid). It owns the item records, realises an item by giving it a control cloned
// from a named template child of the list (or reused from the recycle pool), and raises the list events
// (list_events.h) and the soft-key events. Subclasses supply the layout: which items are realised, where
// they stand and which one has the focus.
//
// Ownership: the list owns its records. Every item control is a child of the list, attached to an item
// or pooled (hidden, oldest release first); it keeps the name of the template it was cloned from, by
// whose hash the pool is searched. Item controls die with the list. UI thread only; handlers run inside
// the operation that raises their event.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "framework/controls/lists/list_events.h"
#include "framework/controls/lists/list_view_item.h"
#include "framework/core/base/vector.h"
#include "framework/core/element/control.h"
#include "framework/core/layout/resource_with_events.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/windowing/messages.h"

namespace framework {

class CControlSequence;

// An arrow key that moves nothing in a list but is reported: its key-down raises Navigate (code, kBegin),
// its key-up (code, kEnd).
struct ReportedKey {
  platform::WPARAM key;
  NavigateCode code;
};

class CBaseListView : public CControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CBaseListView");

  CBaseListView();

  bool IsKindOf(TypeId type) const override;
  // Binds the OnSK1, OnSK2 and OnSK2Item1..16 handlers of a CResourceWithEvents (E_INVALIDARG for any
  // other description); handlers that do not resolve bind nothing.
  platform::HRESULT BindEvents(const CResourceControl* resource) override;

  // The record at `index`; null outside 0 .. count - 1.
  virtual CListViewItem* GetItem(int index) const;
  virtual int GetFocusIndex() const = 0;
  // Appends a record {no control, id}; neither realised nor laid out (callers Rebuild once at the end).
  virtual platform::HRESULT AddItem(std::int32_t id);
  // Releases the item's control, destroys the record and rebuilds at the nearest index. E_INVALIDARG
  // outside the items.
  virtual platform::HRESULT RemoveItem(int index);
  // Raises ItemRealized (true) again for a realised item. E_INVALIDARG outside the items.
  virtual platform::HRESULT RefreshItem(int index);
  // Releases every control, then destroys every record; the first release failure keeps them all.
  virtual platform::HRESULT RemoveAllItems();
  // Lays the items out again around `focus_index` (-1: the last item).
  virtual platform::HRESULT Rebuild(int focus_index) = 0;
  virtual platform::HRESULT Reload() = 0;
  virtual std::u16string_view GetItemTemplateName() const = 0;
  // Lent; null when the list keeps no template child.
  virtual CControl* GetItemTemplate() const = 0;
  // Hooks around a binder's repopulation; nothing here.
  virtual void SaveViewState() {}
  virtual void RestoreViewState() {}
  virtual void SetResetViewOnRepopulate(bool /*reset*/) {}
  // True: a binder does not restore the saved view state after repopulating.
  virtual bool GetResetViewOnRepopulate() const { return true; }
  // Stops the control's animations, raises ItemRealized (false), pools it hidden and reset. Null item:
  // E_INVALIDARG; an item without a control: S_OK. E_OUTOFMEMORY (the item keeps its control) when the
  // pool cannot grow.
  virtual platform::HRESULT ReleaseItemControl(CListViewItem* item);
  // Gives the item a control (pooled or cloned, hidden and unplaced) and raises ItemRealized (true).
  // A failing QueryItemTemplate handler vetoes it; its failure is returned.
  virtual platform::HRESULT RealizeItem(CListViewItem* item);
  // RealizeItem when needed, then ItemShown; answers the firing's result.
  virtual platform::HRESULT ShowItem(CListViewItem* item);
  // A hidden clone, under the list, of the template child `template_name` (a dotted path of direct
  // children; item controls themselves never serve as templates). E_INVALIDARG without one.
  virtual platform::HRESULT CreateItemControl(std::u16string_view template_name, platform::RefPtr<CControl>* control);
  virtual platform::HRESULT CreateDefaultItemControl(platform::RefPtr<CControl>* control);
  // Copies the default template's texts and pictures back into a control cloned from it (while the reset
  // flag is set); controls of other templates are left alone.
  virtual void ResetItemControl(CControl* control);
  // Renders the list's canvas now.
  virtual void Invalidate();

  // Hands key input to the list: WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_COMMAND and WM_HOTKEY go to OnMessage;
  // anything else answers 0.
  platform::LRESULT ForwardInput(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam);
  // OnAction of the list, then OnAction of the focused item's control when it has one.
  void RaiseAction();

  std::size_t GetItemCount() const { return items_.Size(); }

  ItemShownEvent& ItemShown() { return item_shown_; }
  NavigateEvent& Navigate() { return navigate_; }
  ItemRealizedEvent& ItemRealized() { return item_realized_; }
  QueryItemTemplateEvent& QueryItemTemplate() { return query_item_template_; }
  ModeChangedEvent& ModeChanged() { return mode_changed_; }
  ControlEvent& OnSK1() { return on_sk1_; }
  ControlEvent& OnSK2() { return on_sk2_; }
  // `index` below kSoftKeyMenuItems: the handler of OnSK2Item<index + 1>.
  ControlEvent& OnMenuItem(std::size_t index) { return menu_items_[index]; }

 protected:
  // Releases every item's control, the records and the pool (each once), then the control part.
  ~CBaseListView() override;

  // The soft-key and menu commands: Navigate (kSoftKey1/2, kBegin) and OnSK1/OnSK2, or the menu event
  // (no Navigate). True when `command` was one of them.
  bool HandleCommand(platform::WORD command);
  // Raises Navigate (this, code, phase); the result is ignored.
  void RaiseNavigate(NavigateCode code, NavigatePhase phase);
  // Raises the Navigate of a WM_KEYDOWN or WM_KEYUP of one of `keys`; true when it was one of them.
  bool RaiseReportedKey(platform::UINT message, platform::WPARAM key, std::span<const ReportedKey> keys);
  // The end events of a focus move: Navigate (kSettled, kEnd), then (kFocus, kMoveEnded when the move was
  // started by program, else kEnd).
  void RaiseMoveEnd(bool program_move);
  // Enter on a list with items: Navigate (kAction, kBegin), then the Action Sequence played under the
  // highlight at `size` with `done` on its last frame. Without a sequence or a highlight, or with a
  // sequence too short to step onto its last frame, the action ends at once (EndAction). Nothing for an
  // empty list.
  void PlayAction(CControlSequence* sequence, CControl* highlight, SizeF size, const AnimationCompletion& done);
  // Hides the Action Sequence (when there is one), raises Navigate (kAction, kEnd), then RaiseAction.
  void EndAction(CControlSequence* sequence);
  // A hidden clone of `source` under the list, reset when it is of the default template.
  platform::HRESULT CloneItemControl(CControl* source, platform::RefPtr<CControl>* control);
  // Shows the "No Items" descendant for an empty list and hides it otherwise; S_OK without one, else the
  // visibility's result.
  platform::HRESULT ShowNoItems(bool empty);
  // Appends a record made by the subclass; E_FAIL (record destroyed) when the vector cannot grow.
  platform::HRESULT AppendRecord(std::unique_ptr<CListViewItem> record);
  // The records in list order, for views that keep records of their own kind or move them aside.
  CPtrVector<std::unique_ptr<CListViewItem>>& Records() { return items_; }
  // True for a control that serves an item, attached or pooled.
  bool IsItemControl(const CControl* control) const;
  // The first pooled control whose name hash is `name_hash`, taken out of the pool; null when none.
  platform::RefPtr<CControl> TakePooled(std::uint32_t name_hash);
  // The most recently pooled control, taken out of the pool; null when it is empty.
  platform::RefPtr<CControl> TakeLastPooled();
  // Appends a control to the pool; false when it cannot grow.
  bool Pool(platform::RefPtr<CControl> control);

  // While set, controls of the default template are reset on creation and release.
  bool reset_content_ = true;

 private:
  // Each part of a dotted path as a direct child of the list or of the part before, skipping item
  // controls at the first level.
  CControl* FindTemplate(std::u16string_view path) const;

  ItemShownEvent item_shown_;
  NavigateEvent navigate_;
  ItemRealizedEvent item_realized_;
  QueryItemTemplateEvent query_item_template_;
  ModeChangedEvent mode_changed_;
  ControlEvent on_sk1_;
  ControlEvent on_sk2_;
  std::array<ControlEvent, kSoftKeyMenuItems> menu_items_;
  CPtrVector<std::unique_ptr<CListViewItem>> items_;
  CPtrVector<platform::RefPtr<CControl>> pool_;
};

// Copies texts and picture names from `source` to `target` and down their children pair by pair, where
// both have the same name hash and child count. A source picture without a name clears the target's.
void CopyTemplateContent(CControl* source, CControl* target);

}  // namespace framework
