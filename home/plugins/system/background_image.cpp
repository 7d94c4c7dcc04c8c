#include "home/plugins/system/background_image.h"

#include "platform/registry/registry_helpers.h"

namespace home {

platform::HRESULT GetBackgroundImageName(std::span<char16_t> name) {
  if (name.empty()) {
    return platform::E_INVALIDARG;
  }
  const platform::HRESULT read =
      platform::RegistryGetString(platform::HKEY_CURRENT_USER, kHomeSettingsKey, kBackgroundImageValue, name);
  if (platform::Failed(read)) {
    name[0] = 0;
  }
  return read;
}

}  // namespace home
