/*
 * Sets up a grouping control from its layout description. The type check runs before the base
 * initialisation, so a foreign description is turned away before it can change the control.
 */
#include "framework/core/element/layer.h"

#include "framework/core/layout/resource_control.h"

namespace framework {
namespace {

constexpr TypeId kResourceLayerTypeId = MakeTypeId(u"CResourceLayer");

}  // namespace

bool CLayer::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::HRESULT CLayer::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(kResourceLayerTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(CControl::InitFromResource(parent, resource));
  if (!resource->HasOpacity()) {
    // The result is dropped: a failure to set the opacity does not fail the initialisation.
    static_cast<void>(SetOpacity(0.0F));
  }
  return platform::S_OK;
}

platform::RefPtr<CControl> CLayer::CreateInstance() const {
  return platform::MakeRef<CLayer>();
}

}  // namespace framework
