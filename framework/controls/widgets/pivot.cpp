// The pivot as a control: its headers and decorations, its cache item, its keys and its settings. The
// rotation is in pivot_rotation.cpp, the snapshot in pivot_snapshot.cpp.

#include "framework/controls/widgets/pivot.h"

#include "framework/core/base/format_string.h"
#include "framework/core/base/inline_string.h"
#include "framework/core/base/string_compare.h"
#include "framework/core/layout/resource_layer.h"
#include "framework/core/layout/resource_path.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/virtual_keys.h"

namespace framework {
namespace {

// Number 1 must give kFirstHeaderName: OnChildAdded starts counting there, and InitFromResource
// looks up that name for the cache item.
constexpr std::u16string_view kHeaderNameFormat = u"Item %d";
constexpr std::u16string_view kFirstHeaderName = u"Item 1";

bool NameIs(const CControl& control, std::u16string_view name) {
  return TextEquals(control.GetName(), name, CaseRule::kIgnore);
}

// Releases what `slot` held and keeps `child` there.
void Keep(platform::RefPtr<CControl>* slot, CControl* child) {
  *slot = platform::RefPtr<CControl>(child);
}

}  // namespace

CPivot::~CPivot() {
  StopAllAnimations(StopMode::kFreeze, true);
}

bool CPivot::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

void CPivot::OnChildAdded(CControl* child) {
  if (!child) {
    return;
  }
  CInlineString header_name;
  // Only the next expected number is tried, and a child passed over is not looked at again. "Item
  // 1" followed by "Item 3" gives one header, and the pivot goes on waiting for "Item 2". The
  // number advances only when the header was stored.
  FormatString(&header_name, kHeaderNameFormat, next_header_number_);
  if (NameIs(*child, header_name.View())) {
    if (headers_.PushBack(platform::RefPtr<CControl>(child))) {
      ++next_header_number_;
    }
  } else if (NameIs(*child, u"LeftArrow")) {
    Keep(&left_arrow_, child);
    static_cast<void>(child->SetVisibility(1.0F));
  } else if (NameIs(*child, u"RightArrow")) {
    Keep(&right_arrow_, child);
    static_cast<void>(child->SetVisibility(1.0F));
  } else if (NameIs(*child, u"Selected")) {
    Keep(&selected_, child);
  }
}

platform::HRESULT CPivot::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourcePivot::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  // Without the first header there is nothing to build the cache item from; the pivot stays detached.
  CResourceControl* template_item = FindResourceByPath(resource, kFirstHeaderName);
  if (!template_item) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CControl::InitFromResource(parent, resource));
  RETURN_IF_FAILED(BuildCacheItem(*template_item));
  RETURN_IF_FAILED(SetOpacity(0.0F));
  // The field starts out true, so this is what keeps a loaded pivot still until
  // SetNavigationEnabled is called.
  navigation_ = false;
  return platform::S_OK;
}

platform::HRESULT CPivot::BuildCacheItem(CResourceControl& template_item) {
  cache_item_ = template_item.CreateControl();
  if (!cache_item_) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(cache_item_->InitFromResource(this, &template_item));
  // The cache item is not a header: it is not reported as a child.
  RETURN_IF_FAILED(template_item.CreateChildControls(cache_item_.Get(), nullptr));
  // It is built from the description of "Item 1", so a name of its own tells the two apart.
  RETURN_IF_FAILED(cache_item_->SetName(kPivotCacheItemName));
  // Stays hidden until SlideHeaders brings it in.
  return cache_item_->SetVisibility(0.0F);
}

platform::LRESULT CPivot::OnMessage(platform::UINT message, platform::WPARAM wparam, platform::LPARAM lparam) {
  if (GetVisibility() == 0.0F || !IsMessageEnabled()) {
    return 0;
  }
  // Both arrow keys end here whatever the rotation answers; they do not reach CControl::OnMessage.
  if (message == platform::WM_KEYDOWN && wparam == platform::VK_LEFT) {
    return SelectPrevious();
  }
  if (message == platform::WM_KEYDOWN && wparam == platform::VK_RIGHT) {
    return SelectNext();
  }
  return CControl::OnMessage(message, wparam, lparam);
}

platform::HRESULT CPivot::SetDataCount(int count) {
  if (count < 0) {
    return platform::E_INVALIDARG;
  }
  data_count_ = count;
  // An index out of range goes back to the first item, not to the last: index 4 with a new count
  // of 3 becomes 0. A count of 0 is accepted, and CanRotate then refuses, which keeps Rotate from
  // taking a remainder by zero.
  if (data_index_ >= count) {
    data_index_ = 0;
  }
  return platform::S_OK;
}

platform::HRESULT CPivot::SetCentrePosition(std::size_t position) {
  // Without headers every position is refused, so call this after the children are added. The
  // value names a place in the strip, not a header: after a rotation another header stands there.
  if (position >= headers_.Size()) {
    return platform::E_INVALIDARG;
  }
  centre_position_ = position;
  return platform::S_OK;
}

void CPivot::SetArrowsShown(bool left, bool right) {
  // Only records the wish; the arrows change at the next UpdateArrows.
  show_left_arrow_ = left;
  show_right_arrow_ = right;
}

CControl* CPivot::GetHeader(std::size_t position) const {
  // The centre position is 0 even when there are no headers, so callers must expect null, as
  // UpdateArrows does.
  return position < headers_.Size() ? headers_[position].Get() : nullptr;
}

}  // namespace framework
