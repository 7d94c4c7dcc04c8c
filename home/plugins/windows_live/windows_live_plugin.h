#pragma once

// The Windows Live plug-in: the state of the device's Windows Live client and the way into its
// applications. UI thread only.

#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kWindowsLivePluginId{
    0xAB650274, 0x9A5A, 0x458B, {0x89, 0x3F, 0x6F, 0xB6, 0x01, 0x43, 0x79, 0x79}};

class CWindowsLivePlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  // The class id, the base, and the paging of the client's pages: sideways, never back to the first.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CWindowsLivePlugin() : CPlugin(nullptr, u"WindowsLive") {}
  ~CWindowsLivePlugin() override = default;
};

}  // namespace home
