// Initialisation of a control from its layout description, and binding the handlers a layout names.

#include "framework/core/base/event_args.h"
#include "framework/core/base/hash_string.h"
#include "framework/core/element/control.h"
#include "framework/core/layout/resource_control.h"

namespace framework {

platform::HRESULT InvokeHandler(IEventHandler* handler, CControl* sender, CEventArgs* args) {
  return handler->Invoke(sender, args);
}

platform::HRESULT CControl::InitFromResource(CControl* parent, const CResourceControl* resource) {
  return InitControlFromResource(parent, resource);
}

platform::HRESULT CControl::InitControlFromResource(CControl* parent, const CResourceControl* resource) {
  if (!parent || !resource) {
    return platform::E_INVALIDARG;
  }
  // This class's element: subclasses put their content on it afterwards.
  RETURN_IF_FAILED(CControl::CreateElement());
  RETURN_IF_FAILED(SetName(resource->GetName()));
  RETURN_IF_FAILED(parent->AddChild(this, ParentGeometry::kAsIs));
  RETURN_IF_FAILED(SetVisibility(resource->GetVisibility()));
  RETURN_IF_FAILED(SetOpacity(resource->GetOpacity()));
  if (resource->IsFastScaling()) {
    RETURN_IF_FAILED(ModifyFlags(platform::kLatticeFastScaling, 0));
  }
  if (!resource->GetClip()) {
    RETURN_IF_FAILED(ModifyFlags(platform::kLatticeNoClip, 0));
  }
  if (resource->HasSize()) {
    RETURN_IF_FAILED(SetSize(resource->GetSize().cx, resource->GetSize().cy));
  }
  if (resource->HasColor()) {
    RETURN_IF_FAILED(SetColor(resource->GetColor()));
  }
  RETURN_IF_FAILED(SetPosition(resource->GetPosition().x, resource->GetPosition().y));
  RETURN_IF_FAILED(BindNamedEvents(resource));
  return BindEvents(resource);
}

platform::HRESULT CControl::RegisterEvent(std::u16string_view name, ControlEvent* event) {
  return event_names_.Set(HashString(name), event);
}

platform::HRESULT CControl::BindNamedEvents(const CResourceControl* resource) {
  if (!resource) {
    return platform::E_INVALIDARG;
  }
  for (auto& [hash, event] : event_names_) {
    CInlineString handler;
    // An event that the description's kind does not know has no handler.
    if (const platform::HRESULT hr = resource->GetEventHandler(hash, &handler);
        platform::Failed(hr) && hr != platform::E_INVALIDARG) {
      return hr;
    }
    RETURN_IF_FAILED(BindEventHandler(handler.View(), event));
  }
  event_names_.Clear();
  return platform::S_OK;
}

platform::HRESULT CControl::BindEventHandler(std::u16string_view handler, ControlEvent* event) {
  const platform::RefPtr<CControl> canvas(FindCanvasControl(this));
  if (!canvas) {
    return platform::S_OK;
  }
  if (!event) {
    return platform::E_INVALIDARG;
  }
  if (handler.empty()) {
    return platform::S_OK;
  }
  platform::RefPtr<IEventHandler> resolved;
  // An unresolvable handler is no error: it binds nothing.
  if (platform::Failed(canvas->ResolveHandler(handler, &resolved)) || !resolved) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(KeepHandler(resolved.Get()));
  event->Add(MakeDelegate(resolved.Get(), &InvokeHandler));
  return platform::S_OK;
}

platform::HRESULT CControl::KeepHandler(IEventHandler* handler) {
  if (!handler) {
    return platform::E_INVALIDARG;
  }
  return kept_handlers_.PushBack(platform::RefPtr<IEventHandler>(handler)) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CControl::BindEvents(const CResourceControl* /*resource*/) {
  return platform::S_OK;
}

platform::HRESULT CControl::FireInitComplete() {
  return on_init_complete_.Fire(this, GetEmptyEventArgs());
}

}  // namespace framework
