// Building the runtime controls of a description tree.

#include "framework/core/element/control.h"
#include "framework/core/layout/resource_control.h"

namespace framework {

platform::HRESULT CResourceControl::CreateChildControls(CControl* parent, CControl* given) {
  if (!parent) {
    return platform::E_INVALIDARG;
  }
  for (const platform::RefPtr<CResourceControl>& child : children_) {
    platform::RefPtr<CControl> control = given ? platform::RefPtr<CControl>(given) : child->CreateControl();
    given = nullptr;
    if (!control || platform::Failed(control->InitFromResource(parent, child.Get()))) {
      continue;
    }
    // Only a failing init-complete of the child's own subtree fails this.
    if (platform::Failed(child->CreateChildControls(control.Get(), nullptr))) {
      if (CControl* attached_to = control->GetParent()) {
        attached_to->RemoveChild(control.Get());
      }
      continue;
    }
    parent->OnChildAdded(control.Get());
  }
  return parent->FireInitComplete();
}

}  // namespace framework
