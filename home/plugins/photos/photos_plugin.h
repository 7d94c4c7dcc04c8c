#pragma once

// CPhotosPlugin: the pictures plug-in. Its model is changed by a worker thread, so its host events,
// commands and view refreshes run under the model lock. UI thread.

#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kPhotosPluginId{
    0x4F612B1A, 0xE470, 0x4B31, {0x93, 0x86, 0xAC, 0x39, 0x6A, 0xED, 0xAA, 0xF9}};

class CPhotosPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  // The base, then the expanded view's own transitions; the show transitions are kept for activation.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;
  // Activation shows the pictures with the view's show transition, the default page with its other one.
  platform::HRESULT OnHostEvent(HostEvent event, HostEventArg argument) override;
  platform::HRESULT HandleCommand(PluginCommand command) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;
  platform::HRESULT RefreshViews(RefreshKind kind) override;

 private:
  CPhotosPlugin();
  ~CPhotosPlugin() override = default;

  void ChooseShowTransition();

  ViewTransition saved_show_ = ViewTransition::kShow;
  ViewTransition saved_alt_show_ = ViewTransition::kShow;
};

}  // namespace home
