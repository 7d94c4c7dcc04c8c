#include "mediaplugin/plugin_factory.h"

#include "mediaplugin/module_count.h"
#include "mediaplugin/wmp_plugin.h"

namespace mediaplugin {

CWmpPluginFactory::CWmpPluginFactory() {
  AddModuleObject();
}

CWmpPluginFactory::~CWmpPluginFactory() {
  RemoveModuleObject();
}

platform::HRESULT CWmpPluginFactory::CreateInstance(platform::IUnknown* outer, const platform::IID& iid,
                                                    void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  if (outer) {
    return platform::CLASS_E_NOAGGREGATION;
  }
  return CWmpPlugin::New(iid, object);
}

platform::HRESULT CWmpPluginFactory::LockServer(bool lock) {
  if (lock) {
    AddModuleObject();
  } else {
    RemoveModuleObject();
  }
  return platform::S_OK;
}

}  // namespace mediaplugin
