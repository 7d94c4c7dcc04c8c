#include "framework/controls/lists/focus_list_view.h"

#include <algorithm>

#include "framework/core/layout/resource_list_view.h"
#include "framework/core/layout/resource_path.h"

namespace framework {
namespace {

// The overshoot lies this far along the way from the normal to the focus geometry.
constexpr float kOvershoot = 1.5F;

float Overshoot(float normal, float focus) {
  return normal + (kOvershoot * (focus - normal));
}

void SetVisibilityOf(CControl* control, std::u16string_view name, float visibility) {
  if (CControl* child = control->FindDescendant(name)) {
    child->SetVisibility(visibility);
  }
}

}  // namespace

bool CFocusListView::IsKindOf(TypeId type) const {
  return type == kTypeId || CListView::IsKindOf(type);
}

platform::HRESULT CFocusListView::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceFocusListView::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  // The description is checked before the base attaches the list, so that a refused list leaves no
  // control behind.
  const CResourceControl* item = FindResourceByPath(resource, u"ListItem");
  if (!item) {
    return platform::E_INVALIDARG;
  }
  const CResourceControl* normal_scale = FindResourceByPath(item, kNormalScale);
  const CResourceControl* focus_scale = FindResourceByPath(item, kFocusScale);
  const bool fades_pair = !FindResourceByPath(item, kNormalFade) == !FindResourceByPath(item, kFocusFade);
  if (!fades_pair || !normal_scale != !focus_scale) {
    return platform::E_INVALIDARG;
  }
  const platform::HRESULT result = CListView::InitFromResource(parent, resource);
  if (platform::Failed(result) || !normal_scale) {
    return result;
  }
  const auto point = [](platform::POINT p) { return PointF{static_cast<float>(p.x), static_cast<float>(p.y)}; };
  const auto size = [](platform::SIZE s) { return SizeF{static_cast<float>(s.cx), static_cast<float>(s.cy)}; };
  normal_position_ = point(normal_scale->GetPosition());
  normal_size_ = size(normal_scale->GetSize());
  focus_position_ = point(focus_scale->GetPosition());
  focus_size_ = size(focus_scale->GetSize());
  const bool same = normal_size_.width == focus_size_.width && normal_size_.height == focus_size_.height;
  overshoot_position_ =
      same ? focus_position_
           : PointF{Overshoot(normal_position_.x, focus_position_.x), Overshoot(normal_position_.y, focus_position_.y)};
  overshoot_size_ = same ? focus_size_
                         : SizeF{Overshoot(normal_size_.width, focus_size_.width),
                                 Overshoot(normal_size_.height, focus_size_.height)};
  return result;
}

platform::HRESULT CFocusListView::ReleaseItemControl(CListViewItem* item) {
  if (!item) {
    return platform::E_INVALIDARG;
  }
  if (CControl* control = item->GetControl()) {
    SetVisibilityOf(control, kFocusFade, 0.0F);
    SetVisibilityOf(control, kFocusScale, 0.0F);
    SetVisibilityOf(control, kNormalFade, 1.0F);
    SetVisibilityOf(control, kNormalScale, 1.0F);
  }
  return CBaseListView::ReleaseItemControl(item);
}

platform::HRESULT CFocusListView::ScrollToIndex(int index, float duration, bool /*fade*/, AnimationCurve /*curve*/) {
  if (index < 0 || index >= static_cast<int>(GetItemCount())) {
    return platform::S_OK;
  }
  LayoutAt(RowOf(index), index % columns_);
  program_move_ = true;
  RaiseNavigate(NavigateCode::NAV_FOCUS, NavigatePhase::PHASE_MOVE_STARTED);
  PlayMoveSequence(duration, true);
  FinishUnansweredMove();
  return platform::S_OK;
}

platform::HRESULT CFocusListView::LayoutAt(int row, int column) {
  float y0 = 0;
  if (!LayoutFocusRow(row, column, true, &y0)) {
    return platform::S_OK;
  }
  float last_y = y0;
  float y = y0 + static_cast<float>(focus_height_);
  int below = row + 1;
  for (; below < total_rows_ && last_y + static_cast<float>(item_height_) < static_cast<float>(visible_height_);
       ++below) {
    if (!PlaceRow(below, y)) {
      break;
    }
    ++visible_rows_;
    last_y = y;
    y += static_cast<float>(item_height_);
  }
  // One more row an item height below the last, which may hang below the bottom edge.
  if (below < total_rows_) {
    PlaceRow(below, y);
  }
  if (focus_) {
    focus_->SetY(static_cast<int>(y0));
  }
  return platform::S_OK;
}

}  // namespace framework
