#pragma once

// CFavoritesPlugin: the browser favourites. It loads only where the browser's support library is
// installed; select and soft key 2 go to the current page. UI thread.

#include "home/plugins/plugin_base.h"

namespace home {

inline constexpr platform::CLSID kFavoritesPluginId{
    0x3238D733, 0xD47B, 0x4732, {0x9A, 0x8F, 0xCD, 0x5A, 0x8D, 0x9A, 0x65, 0xED}};

class CFavoritesPlugin final : public CPlugin {
 public:
  static platform::RefPtr<IPlugin> Create();

  // E_NOTIMPL when the Windows folder holds no browser library (E_UNEXPECTED when there is no Windows
  // folder); then the base.
  platform::HRESULT Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                               CRegistryKey* key) override;

 protected:
  platform::HRESULT CreateModel(platform::RefPtr<CPluginModel>* model) override;

 private:
  CFavoritesPlugin();
  ~CFavoritesPlugin() override = default;
};

}  // namespace home
