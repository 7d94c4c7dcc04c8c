#pragma once

// CClock: the clock plug-in's model. It keeps the texts a clock shows (time, dates, operator, Wi-Fi) and
// the names of its images, publishes them on its condensed page, and follows nine system values through
// registry watches while the device is in use. Its default page is the clock's expanded page.
//
// The event manager holds the model (as its registry sink) while a watch is registered. UI thread only.

#include <array>
#include <cstddef>

#include "home/host/util/registry_key.h"
#include "home/plugins/clock/clock_page_data.h"
#include "home/plugins/clock/clock_texts.h"
#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"

namespace home {

// Texts and image names, in characters with the terminator.
constexpr std::size_t kClockTimeChars = 80;
constexpr std::size_t kClockImageNameChars = 260;
constexpr std::size_t kClockDateChars = 100;
// The power flags assumed when the power state cannot be read: on, with the backlight.
constexpr std::uint32_t kAssumedPowerFlags = 0x2010000;

class CClock : public CPluginModel, public IRegistrySink {
 public:
  static platform::RefPtr<CClock> Create();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT Uninitialize() override;
  platform::HRESULT CreateCondensedPage() override;
  void OnRegistryChange(WatchCookie cookie) override;

  // Hands the plug-in's key to the expanded page.
  platform::HRESULT LoadConfig(CRegistryKey* key);
  // Idle: the watches end. Display on: watches again and a fresh publish.
  void OnPowerState(std::uint32_t flags);
  // The time again, published, and the condensed views refreshed.
  platform::HRESULT RefreshTime();

 protected:
  CClock() : CPluginModel(kClockName) {}
  ~CClock() override;

 private:
  platform::HRESULT RegisterNotifications();
  void UnregisterNotifications();
  platform::HRESULT UpdateTime();
  platform::HRESULT UpdateOperatorName();
  platform::HRESULT UpdateWifiStatus();
  platform::HRESULT Publish();
  platform::HRESULT ReadImageNames();

  std::array<char16_t, kClockTimeChars> time_text_{};
  std::array<char16_t, kOperatorTextChars> operator_text_{};
  std::array<char16_t, kWifiTextChars> wifi_text_{};
  std::array<char16_t, kClockImageNameChars> background_image_{};
  std::array<char16_t, kClockImageNameChars> alarm_image_{};
  std::array<char16_t, kClockImageNameChars> wifi_image_{};
  std::array<WatchCookie, 9> cookies_{};
  platform::RefPtr<CClockPageData> clock_page_;
};

}  // namespace home
