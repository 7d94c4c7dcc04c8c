#pragma once

// CMessageCenterPlugin: one page per messaging account with its unread count. Each activation first
// lets the model look for the text account again, which appears once the phone can send texts. UI
// thread only.

#include "home/plugins/message_center/message_model.h"
#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kMessageCenterPluginId{
    0x3FD3C828, 0x753F, 0x48F9, {0xBE, 0xA9, 0x62, 0x01, 0xF6, 0x4B, 0x5F, 0x58}};

class CMessageCenterPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CMessageCenterPlugin();
  ~CMessageCenterPlugin() override = default;

  CMessage* Messages() const { return static_cast<CMessage*>(Model()); }
};

}  // namespace home
