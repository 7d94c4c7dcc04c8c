#include "home/plugins/message_center/message_center_plugin.h"

namespace home {
namespace {

constexpr char16_t kMessageCenterPluginName[] = u"MessageCenter";

}  // namespace

platform::RefPtr<IPlugin> CMessageCenterPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CMessageCenterPlugin());
}

CMessageCenterPlugin::CMessageCenterPlugin() : CPlugin(&kMessageCenterPluginId, kMessageCenterPluginName) {}

platform::HRESULT CMessageCenterPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  *model = CMessage::Create();
  return platform::S_OK;
}

platform::HRESULT CMessageCenterPlugin::OnHostEvent(HostEvent event, HostEventArg argument) {
  if (event == HostEvent::kActivated && Messages()) {
    // A failed look at the stores leaves the pages as they were; the activation goes on.
    static_cast<void>(Messages()->Refresh());
  }
  return CPlugin::OnHostEvent(event, argument);
}

}  // namespace home
