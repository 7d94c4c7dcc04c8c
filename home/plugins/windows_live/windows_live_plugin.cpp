#include "home/plugins/windows_live/windows_live_plugin.h"

#include "home/plugins/windows_live/windows_live_model.h"

namespace home {
namespace {

// The icons when the configuration names none: the page's, the row's, and the row's while dimmed.
constexpr char16_t kLiveDefaultIcons[] =
    u"\\Plaza_WindowsLive_sat_active.png;\\Plaza_WindowsLive_sat_inactive.png;"
    u"\\Plaza_WindowsLive_desat_inactive.png";

}  // namespace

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
  SetDefaultIcons(kLiveDefaultIcons);
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  ExpandedSettings().previous_transition = ViewTransition::kPrevious;
  ExpandedSettings().next_transition = ViewTransition::kNext;
  ExpandedSettings().reset_to_first_page = 0;
  return platform::S_OK;
}

}  // namespace home
