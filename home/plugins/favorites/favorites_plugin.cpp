#include "home/plugins/favorites/favorites_plugin.h"

#include <optional>
#include <string>

#include "home/plugins/favorites/favorites_model.h"
#include "platform/browser/browser_shortcut.h"
#include "platform/files/file_attributes.h"
#include "platform/files/special_folder.h"

namespace home {
namespace {

constexpr char16_t kFavoritesPluginName[] = u"Favorites";

}  // namespace

platform::RefPtr<IPlugin> CFavoritesPlugin::Create() {
  return platform::RefPtr<IPlugin>::Adopt(new CFavoritesPlugin());
}

CFavoritesPlugin::CFavoritesPlugin() : CPlugin(&kFavoritesPluginId, kFavoritesPluginName) {}

platform::HRESULT CFavoritesPlugin::CreateModel(platform::RefPtr<CPluginModel>* model) {
  if (!model) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<PlazaFavs> favorites = PlazaFavs::Create();
  if (!favorites) {
    return platform::E_OUTOFMEMORY;
  }
  *model = std::move(favorites);
  return platform::S_OK;
}

platform::HRESULT CFavoritesPlugin::Initialize(IHomeFrame* frame, ITimerService* host, framework::CControl* container,
                                               CRegistryKey* key) {
  const std::optional<std::u16string> windows = platform::SHGetSpecialFolderPath(platform::CSIDL_WINDOWS, false);
  if (!windows) {
    return platform::E_UNEXPECTED;
  }
  const std::u16string library = *windows + u"\\" + platform::kBrowserLibrary;
  if (platform::GetFileAttributes(library) == platform::INVALID_FILE_ATTRIBUTES) {
    return platform::E_NOTIMPL;
  }
  return CPlugin::Initialize(frame, host, container, key);
}

}  // namespace home
