#pragma once

// CCellBroadcast: the model of the cell-broadcast plug-in. It watches the broadcast the phone publishes
// (HKLM kPhoneStateKey, kCellBroadcastValue) and shows it on its one page and as the title of its row;
// once the user dismisses it there, the configured texts return. UI thread only: the watch is delivered
// by the event manager's window.

#include <string>

#include "home/host/util/registry_key.h"
#include "home/plugins/cell_broadcast/cell_broadcast_page_data.h"
#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"
#include "platform/base/ref_ptr.h"

namespace home {

constexpr char16_t kCellBroadcastValue[] = u"Cell Broadcast";
// The broadcast text kept, in characters with the terminator; a longer one is cut to fit.
constexpr std::size_t kCellBroadcastChars = 2048;

class CCellBroadcast final : public CPluginModel, public IRegistrySink {
 public:
  static platform::RefPtr<CCellBroadcast> Create();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }
  // The base, then the watch (its failure returned) and the page.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT Uninitialize() override;
  void OnRegistryChange(WatchCookie cookie) override;

  // The page's title, soft key and icons and the configured line, from the plug-in's key; stops at the
  // first value that cannot be read and returns its error.
  platform::HRESULT Configure(CRegistryKey* key);
  // With `dismiss`, forgets the broadcast; otherwise reads it again. Then the page and the row follow and
  // the views are asked to refresh.
  platform::HRESULT Update(bool dismiss);
  CCellBroadcastPageData* Page() const { return page_.Get(); }

 private:
  CCellBroadcast() : CPluginModel(nullptr) {}
  ~CCellBroadcast() override = default;

  platform::HRESULT ConfigureIcons(CRegistryKey* key);
  bool ReadBroadcast();

  platform::RefPtr<IRegistryNotifier> notifier_;
  WatchCookie cookie_ = 0;
  bool pending_ = false;
  std::u16string default_line_;
  std::u16string broadcast_;
  platform::RefPtr<CCellBroadcastPageData> page_;
};

}  // namespace home
