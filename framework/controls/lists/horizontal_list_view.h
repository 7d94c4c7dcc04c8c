#pragma once

// CHorizontalListView: the "HorizontalListView" element, a strip of items side by side under a focus
// highlight. Items are clones of the "ListItem" child, recycled through the base's pool.
// - Geared: the highlight travels along the strip in proportion to the focused index. Otherwise it stays
//   in the centre between the "MPILeft"/"MPIRight" indicators and the items scroll under it, except near
//   the ends, where it moves onto the end items.
// - Short list: every item stays realised and fully visible.
// - Free scroll (the highlight has no "Image Default" picture): arrow keys scroll the strip by one item
//   and leave the focus where it is.
// Arrow keys move the focus (accelerating while held, key_repeat.h; a fresh press at an end wraps), a
// pan drags the strip, a flick throws it, a tap focuses an item and acts on it. A repopulation keeps the
// controls of the ids that stay and fades out those that went.
//
// Ownership: the list owns its item records, current and saved, and holds a reference on each named
// child it keeps. UI thread only; completions of animations arrive on it and hold no reference.

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/controls/lists/base_list_view.h"
#include "framework/controls/lists/key_repeat.h"
#include "framework/controls/widgets/control_sequence.h"
#include "framework/core/base/vector.h"
#include "platform/base/ref_ptr.h"
#include "platform/windowing/gesture.h"

namespace framework {

// An item of the strip: its record, and whether a layout has placed it yet.
class CHorizontalListItem final : public CListViewItem {
 public:
  enum class State : std::int32_t { kNew = 0, kPlaced = 1 };

  explicit CHorizontalListItem(std::int32_t id) : CListViewItem(id) {}

  State GetState() const { return state_; }
  void SetState(State state) { state_ = state; }

 private:
  State state_ = State::kNew;
};

class CHorizontalListView : public CBaseListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CHorizontalListView");

  CHorizontalListView() = default;

  bool IsKindOf(TypeId type) const override;
  // Keeps "Focus" (with its sequences), "ListItem", the four indicators and "Background"; shows
  // "No Items"; hides any other child. Names ignore case.
  void OnChildAdded(CControl* child) override;
  // The strip is never cloned: E_NOTIMPL.
  platform::HRESULT Clone(CControl* parent, platform::RefPtr<CControl>* clone) override;
  // Requires a CResourceHorizontalListView with an ItemWidth of at least 1 (E_INVALIDARG, checked before
  // the list attaches). The list ends transparent.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) override;
  // The visible indicators, background and highlight, then the items on screen (or "No Items").
  platform::HRESULT SaveChildrenToRegistry() override;
  // Refused (0) while invisible or disabled. Arrow keys, Enter and the soft-key commands are handled here;
  // gestures that no child takes go to OnGesture.
  platform::LRESULT OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) override;

  int GetFocusIndex() const override { return focus_; }
  platform::HRESULT AddItem(std::int32_t id) override { return AppendItem(id); }
  // Moves the records, with their controls, aside for reuse by AppendItem; those of the previous call go
  // back to the pool.
  platform::HRESULT RemoveAllItems() override;
  // -1 keeps the focus on the same id (else the saved index, limited to the last item).
  platform::HRESULT Rebuild(int focus_index) override;
  platform::HRESULT Reload() override { return Rebuild(0); }
  std::u16string_view GetItemTemplateName() const override { return u"ListItem"; }
  CControl* GetItemTemplate() const override { return item_template_.Get(); }
  // The held "ListItem" child is cloned directly: a clone of it never serves as a template.
  platform::HRESULT CreateItemControl(std::u16string_view template_name, platform::RefPtr<CControl>* control) override;

  // Appends an item, taking back the saved record of that id with its control. E_OUTOFMEMORY for a new
  // record that cannot be made, E_UNEXPECTED (nothing added) when the vector cannot grow.
  virtual platform::HRESULT AppendItem(std::int32_t id);
  // Moves the focus to `index`, animating every item to its place; a move across k items takes
  // k x 0.2 x `duration`.
  virtual void ScrollToIndex(int index, float duration, AnimationCurve curve);
  // Index of the last realised item whose control holds the canvas point; -1 when none.
  virtual int ItemAtPoint(int x, int y);
  virtual void PlayMoveSequence(float duration);
  // Starts the timer that ends a move on the new item; false when none could be started.
  virtual bool OnFocusChanged(float duration, CListViewItem* new_item, CListViewItem* old_item);
  // Places every item around the focus at `index`; `animate` slides placed items and fades out the
  // saved ones that were not taken back.
  virtual void LayoutAt(int index, bool animate);
  virtual platform::LRESULT OnGesture(platform::DWORD gesture_id);
  virtual platform::LRESULT OnFlick(const platform::GESTUREINFO& gesture);
  virtual platform::LRESULT OnPan(const platform::GESTUREINFO& gesture);
  // Drags the strip, never past the places that the end items take when they hold the focus.
  virtual void PanBy(float dx);
  virtual void BeginPan();
  // Springs an end item back to its place when the strip was dragged past it.
  virtual void EndPan();

  // The highlight's x with the focus on `index`.
  float GetFocusX(int index) const;
  bool IsInView(int x) const;
  // False only for an index past the items.
  bool PlaceItem(int index, float x, float duration, bool animate);
  void UpdateIndicators(int index, float duration);
  // Moves the realised items by `dx` (positive: right); the first one moved carries OnScrollFinished.
  void ScrollBy(float dx, float duration);
  void StepFocus(bool left, float duration);
  void MoveLeft(float duration, bool* moved);
  void MoveRight(float duration, bool* moved);
  float GetRepeatDuration(platform::DWORD now);
  void DoAction();
  int FindItemById(std::int32_t id) const;
  platform::HRESULT OnMoveFinished();
  platform::HRESULT OnActionSequenceDone();
  platform::HRESULT OnScrollFinished();

  bool IsMoving() const { return moving_; }
  bool IsFreeScroll() const { return free_scroll_; }

 protected:
  ~CHorizontalListView() override;

 private:
  CHorizontalListItem* Item(int index) const { return static_cast<CHorizontalListItem*>(GetItem(index)); }
  CControl* ControlAt(int index) const;
  int Count() const { return static_cast<int>(GetItemCount()); }
  void BindFocus(CControl* child);
  void ComputeGeometry();
  platform::LRESULT OnArrowKey(bool left);
  void ShowBeforeFirst();
  void ShowAfterLast();
  // Moves one item's control by dx, `completion` going with it; false when it has none to move.
  bool MoveItem(CListViewItem* item, float dx, float duration, const AnimationCompletion* completion);
  void AnimateRun(int from, int step, float x, float duration, AnimationCurve curve);
  void ShowIndicator(CControl* indicator, bool shown);
  void Blink(CControl* indicator, float duration);
  platform::HRESULT WriteNamedChild(CControl* child, std::u16string_view parent_path);
  platform::HRESULT WriteItemControl(CControl* control, int index, std::u16string_view parent_path);
  bool CountsAsVisible(int index, bool* past_end) const;
  bool CanvasPoint(const platform::GESTUREINFO& gesture, platform::POINT* point);

  platform::RefPtr<CControl> focus_highlight_;
  platform::RefPtr<CControl> mpi_left_;
  platform::RefPtr<CControl> mpi_right_;
  platform::RefPtr<CControl> npi_left_;
  platform::RefPtr<CControl> npi_right_;
  platform::RefPtr<CControl> background_;
  platform::RefPtr<CControl> item_template_;
  int focus_ = 0;
  int previous_focus_ = 0;
  int list_width_ = 0;
  int list_height_ = 0;
  int fitting_ = 0;
  int centre_ = 0;
  int realized_count_ = 0;
  int item_count_ = 0;
  int item_width_ = 0;
  int item_height_ = 0;
  int focus_width_ = 0;
  int focus_height_ = 0;
  int first_realized_ = 0;
  platform::DWORD key_down_time_ = 0;
  float repeat_duration_ = kFirstKeyMoveDuration;
  platform::POINT last_pan_{-1, -1};
  CControlSequence* move_sequence_ = nullptr;
  CControlSequence* skip_sequence_ = nullptr;
  CControlSequence* action_sequence_ = nullptr;
  bool program_move_ = false;
  bool key_repeat_ = false;
  bool free_scroll_ = false;
  bool pan_ = false;
  bool flick_ = false;
  bool pan_flick_ = false;
  bool moving_ = false;
  bool geared_ = true;
  bool short_list_ = false;
  CPtrVector<std::unique_ptr<CListViewItem>> saved_;
  int saved_focus_index_ = 0;
  std::int32_t saved_focus_id_ = -1;
};

}  // namespace framework
