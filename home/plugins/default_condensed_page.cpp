#include "home/plugins/default_condensed_page.h"

#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// The plug-in's icon for its second state.
constexpr int kCondensedIconIndex = 1;

}  // namespace

platform::HRESULT CDefaultCondensedPage::LoadIcon() {
  return LoadPluginIcon(kCondensedIconIndex);
}

platform::HRESULT CDefaultCondensedPage::SaveToRegistry(platform::HKEY key) {
  return platform::RegistrySetString(key, u"", kIconNameValue, GetString(PropertyId::kIconName));
}

}  // namespace home
