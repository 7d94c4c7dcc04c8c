#pragma once

// The model of the test plug-in: one page whose texts an outside test tool writes into HKLM
// kTestUiKey. The tool changes the value "Update" when it is done; the model then reads the key again and
// the views refresh. A reload that finds a text missing keeps the page shown. UI thread only.

#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"
#include "platform/base/ref_ptr.h"

namespace home {

constexpr char16_t kTestUiModelName[] = u"CTestUIPlugin";
constexpr char16_t kTestUiKey[] = u"Software\\Zerizozed\\Plaza\\CTestUIPlugin";

class CTestUIPlugin final : public CPluginModel, public IRegistrySink {
 public:
  static platform::RefPtr<CTestUIPlugin> Create();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }
  // The base, the watch of "Update" and the first read; the key missing fails it.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT Uninitialize() override;
  void OnRegistryChange(WatchCookie cookie) override;

 private:
  CTestUIPlugin() : CPluginModel(kTestUiModelName) {}
  ~CTestUIPlugin() override = default;

  platform::HRESULT Reload();

  platform::RefPtr<IRegistryNotifier> notifier_;
  WatchCookie cookie_ = 0;
};

}  // namespace home
