#pragma once

// The test plug-in: one page that an outside test tool fills through the registry. UI thread only.

#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kTestUiPluginId{
    0x3255042D, 0xAE66, 0x4CF7, {0xAD, 0x1D, 0x71, 0x8C, 0x30, 0x04, 0xDB, 0xE9}};

class CTestPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CTestPlugin() : CPlugin(&kTestUiPluginId, u"TestUIPlugin") {}
  ~CTestPlugin() override = default;
};

}  // namespace home
