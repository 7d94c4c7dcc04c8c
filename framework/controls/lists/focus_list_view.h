#pragma once

// CFocusListView: the "FocusListView" element, a list view whose items show their own focus state in
// place of the highlight covering them. An item template may carry the pairs "Focus.Fade"/"Normal.Fade"
// (cross-faded) and "Focus.Scale"/"Normal.Scale" (the focus face grows from the normal geometry to the
// focus geometry with a small overshoot). Only the rows inside the list's height are laid out; a move is
// a fresh layout at the new focus, of which only the focus states animate. One-column lists only show
// the states. UI thread only.

#include <string_view>

#include "framework/controls/lists/list_view.h"
#include "framework/core/element/control_types.h"

namespace framework {

class CFocusListView : public CListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CFocusListView");

  CFocusListView() = default;

  bool IsKindOf(TypeId type) const override;
  // Requires a CResourceFocusListView whose "ListItem" description has both or neither of each pair;
  // the geometries come from the two "Scale" children.
  platform::HRESULT InitFromResource(CControl* parent, const CResourceControl* resource) override;
  // Each item on screen without its children, then the children of its shown face of each pair.
  platform::HRESULT SaveChildrenToRegistry() override;
  // Puts the control back to its normal face before pooling it.
  platform::HRESULT ReleaseItemControl(CListViewItem* item) override;
  // Lays the list out at `index` at once and animates the focus states over `duration`.
  platform::HRESULT ScrollToIndex(int index, float duration, bool fade, AnimationCurve curve) override;
  bool OnFocusChanged(float duration, CListViewItem* new_item, CListViewItem* old_item) override;
  platform::HRESULT LayoutAt(int row, int column) override;

 protected:
  ~CFocusListView() override = default;

 private:
  // The faces of an item: each pair is the focus face and the normal face of one kind.
  static constexpr std::u16string_view kFocusFade = u"Focus.Fade";
  static constexpr std::u16string_view kNormalFade = u"Normal.Fade";
  static constexpr std::u16string_view kFocusScale = u"Focus.Scale";
  static constexpr std::u16string_view kNormalScale = u"Normal.Scale";

  void ShowFaceLosingFocus(CControl* control, float duration);
  // True when an animation carrying OnMoveFinished was started.
  bool ShowFaceTakingFocus(CControl* control, float duration);
  bool GrowFocusScale(CControl* scale, float duration);
  platform::HRESULT SaveShownFace(CControl* control, std::u16string_view focus_name, std::u16string_view normal_name);

  PointF normal_position_;
  PointF focus_position_;
  PointF overshoot_position_;
  SizeF normal_size_;
  SizeF focus_size_;
  SizeF overshoot_size_;
};

}  // namespace framework
