#pragma once

// CCustomModel: the model of a plug-in that a configuration defines without code. Its data source
// (a key under HKLM) lists the pages in "Pages", one sub key each, and "CondensedPage" for the row; a
// change of its "Updated" value rebuilds every page. UI thread only: the watch is delivered by the event
// manager's window.

#include <string>
#include <string_view>

#include "home/plugins/custom/element_paths.h"
#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"
#include "platform/base/ref_ptr.h"

namespace home {

class CCustomModel final : public CPluginModel, public IRegistrySink {
 public:
  static platform::RefPtr<CCustomModel> Create();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT Uninitialize() override;
  // Nothing before the data source is known; then the row's page of "CondensedPage".
  platform::HRESULT CreateCondensedPage() override;
  void OnRegistryChange(WatchCookie cookie) override;

  // Keeps the path, watches its "Updated" value and loads the pages. E_NO_PAGES when none loads.
  platform::HRESULT SetDataSource(std::u16string_view path);

  // Filled by the views when they bind the layout; the pages read them.
  ElementPathMap* ExpandedPaths() { return &expanded_paths_; }
  ElementPathMap* CondensedPaths() { return &condensed_paths_; }

 private:
  CCustomModel() : CPluginModel(nullptr) {}
  ~CCustomModel() override = default;

  platform::HRESULT LoadPages();
  platform::HRESULT Reload();

  std::u16string data_source_;
  ElementPathMap expanded_paths_;
  ElementPathMap condensed_paths_;
  WatchCookie cookie_ = 0;
  platform::RefPtr<IRegistryNotifier> notifier_;
};

}  // namespace home
