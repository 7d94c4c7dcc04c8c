/*
 * Ties each registry-described plug-in to its class id, its name and the model that holds its
 * pages. Creation goes through the static Create methods, and Initialize then runs the base before
 * it asks the model to load the pages.
 */
#include "home/plugins/settings/pages_plugin.h"

#include "home/plugins/settings/settings_model.h"

namespace home {

// The cast is unchecked: it holds because each CreateModel below yields a CPagesModel,
// CSettingsModel or CLinksModel. A new plug-in derived from this class must keep to that.
platform::HRESULT CPagesPlugin::Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                           CRegistryKey* key) {
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  return static_cast<CPagesModel*>(Model())->LoadPages(key);
}

platform::RefPtr<IPlugin> CSettingsPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CSettingsPlugin());
}

CSettingsPlugin::CSettingsPlugin() : CPagesPlugin(&kSettingsPluginId, u"Settings") {}

platform::HRESULT CSettingsPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  *model = CSettingsModel::Create();
  return *model ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::RefPtr<IPlugin> COperatorServicesPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new COperatorServicesPlugin(&kOperatorServicesPluginId, u"OperatorServices"));
}

// Takes the id and name as arguments so that CWelcomeCenterPlugin can pass its own and share
// CreateModel, and with it CLinksModel.
COperatorServicesPlugin::COperatorServicesPlugin(const platform::CLSID* class_id, const char16_t* name)
    : CPagesPlugin(class_id, name) {}

platform::HRESULT COperatorServicesPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  *model = CLinksModel::Create();
  return *model ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::RefPtr<IPlugin> CWelcomeCenterPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CWelcomeCenterPlugin());
}

CWelcomeCenterPlugin::CWelcomeCenterPlugin() : COperatorServicesPlugin(&kWelcomeCenterPluginId, u"WelcomeCenter") {}

}  // namespace home
