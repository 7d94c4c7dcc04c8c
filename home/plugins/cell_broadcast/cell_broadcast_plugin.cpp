#include "home/plugins/cell_broadcast/cell_broadcast_plugin.h"

#include "home/plugins/cell_broadcast/cell_broadcast_model.h"

namespace home {

platform::RefPtr<IPlugin> CCellBroadcastPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CCellBroadcastPlugin());
}

platform::HRESULT CCellBroadcastPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  *model = CCellBroadcast::Create();
  return *model ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CCellBroadcastPlugin::Initialize(IHomeFrame* frame, ITimerService* host,
                                                   framework::CControl* container, CRegistryKey* key) {
  RETURN_IF_FAILED(CPlugin::Initialize(frame, host, container, key));
  auto* model = static_cast<CCellBroadcast*>(Model());
  RETURN_IF_FAILED(model->Configure(key));
  return model->Update(false);
}

platform::HRESULT CCellBroadcastPlugin::HandleCommand(PluginCommand command) {
  if (command != PluginCommand::kAction && command != PluginCommand::kSoftKey2) {
    return CPlugin::HandleCommand(command);
  }
  auto* model = static_cast<CCellBroadcast*>(Model());
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(model->GetPage(0, PositionMode::kRelative, &page));
  const platform::HRESULT result = page->DoAction(static_cast<PageAction>(command));
  if (result == platform::S_FALSE) {
    return model->Update(true);
  }
  return result;
}

}  // namespace home
