#pragma once

// A plug-in type of the tests: a plain model, and a class id that no view table carries, so that
// Initialize stops where the views would be made. Counts what the host does to it.

#include "home/plugins/plugin_base.h"

namespace home::testing {

inline constexpr platform::CLSID kTestPluginId{
    0x5E1F0A11, 0x0001, 0x4000, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};

class TestPlugin final : public CPlugin {
 public:
  TestPlugin() : CPlugin(&kTestPluginId, u"Test") {}

  platform::HRESULT Uninitialize() override {
    ++uninitialized;
    return CPlugin::Uninitialize();
  }
  using CPlugin::Model;
  using CPlugin::SetDefaultIcons;

  int models_made = 0;
  int uninitialized = 0;
  platform::RefPtr<CPluginModel> last_model;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override {
    ++models_made;
    *model = platform::MakeRef<CPluginModel>(u"CTest");
    last_model = *model;
    return platform::S_OK;
  }

 private:
  ~TestPlugin() override = default;
};

}  // namespace home::testing
