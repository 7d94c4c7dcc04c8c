#pragma once

// CSettingsModel: the settings plug-in's model. Its pages show the phone's state (wireless, profile,
// background, ring tone, battery ...), which they read each time a view asks; the model watches the
// values behind them and redraws the views that show a changed one. The row's title names the profile.
//
// The event manager holds the model (as its registry sink) while a watch is registered; Uninitialize
// ends them all. UI thread only.

#include <array>

#include "home/plugins/settings/pages_model.h"
#include "include/home/event_services.h"

namespace home {

constexpr std::size_t kSettingsWatches = 7;

class CSettingsModel final : public CPagesModel, public IRegistrySink {
 public:
  static platform::RefPtr<CSettingsModel> Create();

  // The registry sink, else the base's answer.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPagesModel::AddRef(); }
  std::uint32_t Release() override { return CPagesModel::Release(); }
  // E_OUTOFMEMORY without the general resource module; the base; then the watches, the first failing
  // registration returned.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  // Ends every watch; safe when called twice or after a failed Initialize.
  platform::HRESULT Uninitialize() override;
  // The resource string kSettingsTitleString with the profile's name (kUnknownProfileString when none).
  platform::HRESULT PublishTitle() override;
  const char16_t* GetPluginIconName() const override { return u"PlazaGeneric_Settings_PluginIcon.png"; }

  // A change of a watched value: the views that show it are refreshed (the row too for the profile).
  void OnRegistryChange(WatchCookie cookie) override;

 private:
  CSettingsModel() = default;
  ~CSettingsModel() override;

  void UnregisterWatches();

  platform::RefPtr<IRegistryNotifier> notifier_;
  std::array<WatchCookie, kSettingsWatches> cookies_{};
};

}  // namespace home
