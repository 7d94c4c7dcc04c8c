#include "framework/core/layout/resource_type_registry.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include "framework/core/layout/resource_control_sequence.h"
#include "framework/core/layout/resource_form.h"
#include "framework/core/layout/resource_grid_view.h"
#include "framework/core/layout/resource_image.h"
#include "framework/core/layout/resource_input_controls.h"
#include "framework/core/layout/resource_layer.h"
#include "framework/core/layout/resource_list_view.h"
#include "framework/core/layout/resource_text.h"

namespace framework {

namespace {

template <typename T>
platform::RefPtr<CResourceControl> NewResource() {
  return platform::RefPtr<CResourceControl>::Adopt(new (std::nothrow) T());
}

struct BuiltInType {
  std::u16string_view name;
  CResourceTypeFactory::Creator creator;
};

// The element kinds of the layout format, in lookup order.
constexpr std::array kBuiltInTypes{
    BuiltInType{u"Form", NewResource<CResourceForm>},
    BuiltInType{u"Canvas", NewResource<CResourceForm>},
    BuiltInType{u"Layer", NewResource<CResourceLayer>},
    BuiltInType{u"Text", NewResource<CResourceText>},
    BuiltInType{u"Image", NewResource<CResourceImage>},
    BuiltInType{u"ControlSequence", NewResource<CResourceControlSequence>},
    BuiltInType{u"ListView", NewResource<CResourceListView>},
    BuiltInType{u"ProgressBar", NewResource<CResourceProggressBar>},
    BuiltInType{u"FocusListView", NewResource<CResourceFocusListView>},
    BuiltInType{u"Pivot", NewResource<CResourcePivot>},
    BuiltInType{u"GridView", NewResource<CResourceGridView>},
    BuiltInType{u"ActiveIcon", NewResource<CResourceActiveIcon>},
    BuiltInType{u"HorizontalListView", NewResource<CResourceHorizontalListView>},
    BuiltInType{u"SoftKeyBar", NewResource<CResourceSoftKeyBar>},
    BuiltInType{u"SlateListView", NewResource<CResourceSlateListView>},
    BuiltInType{u"Keypad", NewResource<CResourceKeypad>},
    BuiltInType{u"Slider", NewResource<CResourceSlider>},
    BuiltInType{u"Button", NewResource<CResourceButton>},
    BuiltInType{u"QuartzListView", NewResource<CResourceQuartzListView>},
    BuiltInType{u"MultiStateButton", NewResource<CResourceMultiStateButton>},
    BuiltInType{u"Volume", NewResource<CResourceVolume>},
    BuiltInType{u"DrmImage", NewResource<CResourceDrmImage>},
};

struct GlobalRegistry {
  std::mutex lock;
  std::unique_ptr<CResourceTypeRegistry> instance;
};

GlobalRegistry& Global() {
  static GlobalRegistry global;
  return global;
}

}  // namespace

platform::HRESULT CResourceTypeFactory::Create(std::u16string_view type_name, Creator creator,
                                               platform::RefPtr<CResourceTypeFactory>* factory) {
  if (!creator || !factory) {
    return platform::E_INVALIDARG;
  }
  auto made = platform::RefPtr<CResourceTypeFactory>::Adopt(new (std::nothrow) CResourceTypeFactory(creator));
  if (!made || !made->type_name_.Assign(type_name)) {
    return platform::E_OUTOFMEMORY;
  }
  *factory = std::move(made);
  return platform::S_OK;
}

platform::HRESULT CResourceTypeRegistry::AddFactory(platform::RefPtr<CResourceTypeFactory> factory) {
  if (!factory) {
    return platform::E_INVALIDARG;
  }
  return factories_.PushBack(std::move(factory)) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CResourceTypeRegistry::RegisterBuiltInTypes() {
  if (registered_) {
    return platform::S_OK;
  }
  for (const BuiltInType& type : kBuiltInTypes) {
    platform::RefPtr<CResourceTypeFactory> factory;
    RETURN_IF_FAILED(CResourceTypeFactory::Create(type.name, type.creator, &factory));
    RETURN_IF_FAILED(AddFactory(std::move(factory)));
  }
  registered_ = true;
  return platform::S_OK;
}

platform::HRESULT CResourceTypeRegistry::CreateResource(std::u16string_view element_name,
                                                        platform::RefPtr<CResourceControl>* resource) const {
  if (!resource) {
    return platform::E_INVALIDARG;
  }
  resource->Reset();
  for (const platform::RefPtr<CResourceTypeFactory>& factory : factories_) {
    if (TextEquals(element_name, factory->GetTypeName(), CaseRule::kIgnore)) {
      *resource = factory->CreateResource();
      return *resource ? platform::S_OK : platform::E_OUTOFMEMORY;
    }
  }
  return platform::E_FAIL;
}

CResourceTypeRegistry* GetResourceTypeRegistry() {
  GlobalRegistry& global = Global();
  const std::scoped_lock hold(global.lock);
  if (!global.instance) {
    global.instance.reset(new (std::nothrow) CResourceTypeRegistry());
    if (!global.instance) {
      return nullptr;
    }
  }
  if (platform::Failed(global.instance->RegisterBuiltInTypes())) {
    global.instance.reset();
  }
  return global.instance.get();
}

void ReleaseResourceTypeRegistry() {
  GlobalRegistry& global = Global();
  const std::scoped_lock hold(global.lock);
  global.instance.reset();
}

platform::HRESULT CreateResourceForElement(const CResourceTypeRegistry* local, std::u16string_view element_name,
                                           platform::RefPtr<CResourceControl>* resource) {
  if (!resource) {
    return platform::E_INVALIDARG;
  }
  if (local && platform::Succeeded(local->CreateResource(element_name, resource))) {
    return platform::S_OK;
  }
  const CResourceTypeRegistry* global = GetResourceTypeRegistry();
  if (!global) {
    return platform::E_OUTOFMEMORY;
  }
  return global->CreateResource(element_name, resource);
}

}  // namespace framework
