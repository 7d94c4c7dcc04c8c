#pragma once

// The plug-ins whose pages are described in the registry: Settings (status pages of the phone), and the
// link plug-ins OperatorServices and WelcomeCenter. Each reads its pages from its key once, when it
// initialises; one that ends with no page does not load. UI thread only.

#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kSettingsPluginId{
    0x1DE8DD6B, 0xD74D, 0x4D2E, {0xA8, 0xC3, 0x72, 0x43, 0x9F, 0x2B, 0x84, 0x02}};
inline constexpr platform::CLSID kOperatorServicesPluginId{
    0xC5A51777, 0xB837, 0x447D, {0x89, 0x47, 0xFA, 0xF3, 0xFF, 0x9D, 0x57, 0x0B}};
inline constexpr platform::CLSID kWelcomeCenterPluginId{
    0x97343B9B, 0x5BB5, 0x474D, {0x98, 0xAA, 0xE4, 0xCD, 0x2D, 0xD0, 0xA8, 0x73}};

class CPagesPlugin : public CPlugin {
 public:
  // The base, then the model's pages from `key`; a failure of either is returned.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;

 protected:
  using CPlugin::CPlugin;
  ~CPagesPlugin() override = default;
};

class CSettingsPlugin final : public CPagesPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CSettingsPlugin();
  ~CSettingsPlugin() override = default;
};

class COperatorServicesPlugin : public CPagesPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

 protected:
  COperatorServicesPlugin(const platform::CLSID* class_id, const char16_t* name);
  ~COperatorServicesPlugin() override = default;

  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;
};

class CWelcomeCenterPlugin final : public COperatorServicesPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

 private:
  CWelcomeCenterPlugin();
  ~CWelcomeCenterPlugin() override = default;
};

}  // namespace home
