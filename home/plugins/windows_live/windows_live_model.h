#pragma once

// CWindowsLive: the model of the Windows Live plug-in. It watches the client's published state and
// keeps the sign-in page before the first sign-in, the four client pages afterwards, refreshing the page
// a change concerns. UI thread only: the watches are delivered by the event manager's window.

#include <array>
#include <memory>

#include "home/plugins/plugin_model.h"
#include "home/plugins/windows_live/carrier_resources.h"
#include "home/plugins/windows_live/windows_live_page_data.h"
#include "include/home/event_services.h"
#include "platform/base/ref_ptr.h"

namespace home {

class CWindowsLive final : public CPluginModel, public IRegistrySink {
 public:
  static platform::RefPtr<CWindowsLive> Create();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }
  // The base, the carrier texts, the watches (the first failing one is returned), the pages and the
  // row's title.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  // Ends the watches; safe to call again.
  platform::HRESULT Uninitialize() override;
  void OnRegistryChange(WatchCookie cookie) override;

 private:
  // The watched values, in the order of their cookies.
  enum class Watch : std::size_t {
    kFirstUse,
    kPassportName,
    kStatusMessage,
    kDisplayName,
    kUserTile,
    kPresence,
    kConnectionStatus,
    kSyncStatus,
    kSyncProgress,
    kCallCount,
    kContactsOnlineCount,
    kCount,
  };

  CWindowsLive() : CPluginModel(kWindowsLiveModelName) {}
  ~CWindowsLive() override;

  platform::HRESULT BuildPages();
  platform::HRESULT PublishTitle();
  platform::HRESULT RefreshPage(int index);
  platform::HRESULT HandleChange(Watch watch);

  std::array<WatchCookie, static_cast<std::size_t>(Watch::kCount)> cookies_{};
  platform::RefPtr<IRegistryNotifier> notifier_;
  std::unique_ptr<CCarrierResources> resources_;
};

}  // namespace home
