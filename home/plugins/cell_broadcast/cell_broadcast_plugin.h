#pragma once

// The cell-broadcast plug-in: the last broadcast of the phone's network, shown until the user dismisses
// it in the shell's prompt. UI thread only.

#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kCellBroadcastPluginId{
    0x4BBA9132, 0x366E, 0x4F52, {0xB4, 0xB0, 0x8B, 0xA3, 0x02, 0x19, 0x58, 0x31}};

class CCellBroadcastPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  // The base, then the model's configuration from `key` and its first read of the broadcast.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  // Select and soft key 2 go to the page; a broadcast dismissed there is forgotten.
  platform::HRESULT HandleCommand(PluginCommand command) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CCellBroadcastPlugin() : CPlugin(&kCellBroadcastPluginId, u"CellBroadcast") {}
  ~CCellBroadcastPlugin() override = default;
};

}  // namespace home
