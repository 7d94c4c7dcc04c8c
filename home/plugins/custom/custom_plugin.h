#pragma once

// The custom plug-in: a configuration names its layout ("Layout", also the plug-in's name) and its data
// source ("DataSource"); every text and image of the layout shows the page key's value named by the
// element's dotted path. UI thread only.

#include <string>

#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kCustomPluginId{
    0xF0A1B246, 0x6E64, 0x40CD, {0x8E, 0x15, 0x34, 0x7D, 0x29, 0xFF, 0x6F, 0x18}};

class CCustomPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  // The layout name, the base (views of that layout), the views' binding, then the data source's pages;
  // the first failure is returned.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  // A reloaded layout is bound again.
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CCustomPlugin() : CPlugin(&kCustomPluginId, nullptr) {}
  ~CCustomPlugin() override = default;

  platform::HRESULT BindCustomViews();

  std::u16string layout_;
};

}  // namespace home
