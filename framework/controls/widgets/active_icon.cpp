#include "framework/controls/widgets/active_icon.h"

#include "framework/core/element/uial_snapshot.h"

namespace framework {

bool CActiveIcon::IsKindOf(TypeId type) const {
  return type == kTypeId || CLayer::IsKindOf(type);
}

platform::RefPtr<CControl> CActiveIcon::CreateInstance() const {
  return platform::MakeRef<CActiveIcon>();
}

platform::HRESULT CActiveIcon::SetState(bool visible) {
  return SetVisibility(visible ? 1.0F : 0.0F);
}

platform::HRESULT CActiveIcon::SetStateByName(std::u16string_view name) {
  if (name == kActiveIconVisible) {
    return SetState(true);
  }
  if (name == kActiveIconInvisible) {
    return SetState(false);
  }
  return platform::E_INVALIDARG;
}

platform::HRESULT CActiveIcon::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CActiveIcon"));
  return CControl::SaveToRegistry(key, prefix, true);
}

}  // namespace framework
