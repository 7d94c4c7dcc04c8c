#include "framework/core/host/form.h"

#include "framework/core/element/resource_paths.h"
#include "framework/core/host/canvas.h"
#include "framework/core/layout/resource_form.h"

namespace framework {

CForm::CForm() = default;

bool CForm::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CForm::CreateInstance() const {
  return platform::MakeRef<CForm>();
}

platform::HRESULT CForm::Load(CControl* owner, std::u16string_view file_name, ReaderFlags flags) {
  const platform::RefPtr<CResourceReader> reader = platform::MakeRef<CResourceReader>();
  if (!reader) {
    return platform::E_OUTOFMEMORY;
  }
  if (file_name.empty() || !owner) {
    return platform::E_INVALIDARG;
  }
  // The form has an element even when the file yields no form element.
  RETURN_IF_FAILED(CControl::CreateElement());
  const platform::RefPtr<CCanvas> canvas = FindCanvas(owner);
  if (!canvas) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(reader->SetTypeRegistry(canvas->GetTypeRegistry()));
  RETURN_IF_FAILED(reader->Load(file_name, flags));
  const platform::HRESULT built = reader->CreateChildControls(owner, this);
  RETURN_IF_FAILED(built);
  // Without a form element, or when its initialisation failed, the form never joined the owner: the
  // caller would go on with a form that nothing holds.
  if (GetParent() != owner) {
    return platform::E_FAIL;
  }
  if (GetNameHash() == 0) {
    CInlineString name;
    if (platform::Succeeded(GetFileNameWithoutExtension(file_name, &name))) {
      SetName(name.View());
    }
  }
  SetOpacity(0.0F);
  return built;
}

platform::HRESULT CForm::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!parent || !resource || !resource->IsKindOf(CResourceForm::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  RETURN_IF_FAILED(InitControlFromResource(parent, resource));
  TakeWindowProperties(static_cast<const CResourceForm&>(*resource));
  return platform::S_OK;
}

void CForm::TakeWindowProperties(const CResourceForm& resource) {
  if (resource.HasWindowName() && !properties_.window_name.Assign(resource.GetWindowName())) {
    properties_.window_name.Assign(u"");
  }
  if (resource.HasWindowTimeout()) {
    properties_.window_timeout = resource.GetWindowTimeout();
  }
  if (resource.HasExStyle()) {
    properties_.ex_style = resource.GetExStyle();
  }
  if (resource.HasStyle()) {
    properties_.style = resource.GetStyle();
  }
  if (resource.HasSetForeground()) {
    properties_.set_foreground = resource.GetSetForeground();
  }
  if (resource.HasCloseOnActivationLoss()) {
    properties_.close_on_activation_loss = resource.GetCloseOnActivationLoss();
  }
  if (resource.HasNoCommandBar()) {
    properties_.no_command_bar = resource.GetNoCommandBar();
  }
  if (resource.HasIdSK1()) {
    properties_.id_sk1 = resource.GetIdSK1();
  }
  if (resource.HasIdSK2()) {
    properties_.id_sk2 = resource.GetIdSK2();
  }
  if (resource.HasIdSKDefault()) {
    properties_.id_sk_default = resource.GetIdSKDefault();
  }
  if (resource.HasSKButtons()) {
    properties_.sk_buttons = resource.GetSKButtons();
  }
}

platform::HRESULT CForm::BindEvents(const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceWithEvents::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& events = static_cast<const CResourceWithEvents&>(*resource);
  RETURN_IF_FAILED(CControl::BindEvents(resource));
  CInlineString handler;
  RETURN_IF_FAILED(events.GetSK1Handler(&handler));
  RETURN_IF_FAILED(BindEventHandler(handler.View(), &on_sk1_));
  RETURN_IF_FAILED(events.GetSK2Handler(&handler));
  RETURN_IF_FAILED(BindEventHandler(handler.View(), &on_sk2_));
  for (std::size_t index = 0; index < kSoftKeyMenuItems; ++index) {
    // A menu entry that cannot be read is skipped.
    if (platform::Succeeded(events.GetSK2ItemHandler(index, &handler))) {
      RETURN_IF_FAILED(BindEventHandler(handler.View(), &menu_items_[index]));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CForm::CopyTo(CControl* target) {
  if (!target || !target->IsKindOf(kTypeId)) {
    return platform::E_INVALIDARG;
  }
  auto* form = static_cast<CForm*>(target);
  form->properties_ = properties_;
  return CopyToNamed(target, NameRule::kSame);
}

}  // namespace framework
