#include "home/plugins/windows_live/windows_live_plugin.h"

#include "home/plugins/windows_live/windows_live_model.h"

namespace home {

platform::RefPtr<IPlugin> CWindowsLivePlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CWindowsLivePlugin());
}

platform::HRESULT CWindowsLivePlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  *model = CWindowsLive::Create();
  return *model ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CWindowsLivePlugin::Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                                 CRegistryKey* key) {
  SetClassId(&kWindowsLivePluginId);
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  ExpandedSettings().previous_transition = ViewTransition::kPrevious;
  ExpandedSettings().next_transition = ViewTransition::kNext;
  ExpandedSettings().reset_to_first_page = 0;
  return platform::S_OK;
}

}  // namespace home
