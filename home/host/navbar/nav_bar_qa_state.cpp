// The test-state snapshot under HKLM "Software\Zerizozed\Plaza\QA".

#include <array>

#include "framework/core/element/registry_utilities.h"
#include "home/host/navbar/nav_bar_frame.h"
#include "platform/base/format.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr char16_t kQaKey[] = u"Software\\Zerizozed\\Plaza\\QA";
constexpr char16_t kNavBarKey[] = u"NavBar";
constexpr char16_t kSelectionPanelKey[] = u"SelectionPanel";
constexpr char16_t kBackgroundName[] = u"Background";
constexpr char16_t kIconPrefix[] = u"Icon";
constexpr std::size_t kKeyPathChars = 260;
constexpr platform::DWORD kNoActivePlugin = 0xFFFFFFFF;

}  // namespace

platform::HRESULT CNavBarFrame::PublishQaState() {
  const int count = GetPluginCount();
  int active = -1;
  if (!NavBar() || platform::Failed(NavBar()->GetActiveIndex(&active))) {
    active = -1;
  }
  platform::RegDeleteKey(platform::HKEY_LOCAL_MACHINE, kQaKey);
  framework::ScopedRegistryKey qa;
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(platform::HKEY_LOCAL_MACHINE, kQaKey, &qa));
  framework::ScopedRegistryKey nav_bar;
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(qa.Get(), kNavBarKey, &nav_bar));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(qa.Get(), {}, u"PluginCount", static_cast<platform::DWORD>(count)));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(qa.Get(), {}, u"ActivePlugin",
                                              active < 0 ? kNoActivePlugin : static_cast<platform::DWORD>(active)));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(nav_bar.Get(), {}, u"IconCount", static_cast<platform::DWORD>(count)));
  framework::ScopedRegistryKey panel;
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(nav_bar.Get(), kSelectionPanelKey, &panel));
  const int docked = NavBar() ? NavBar()->GetDockedCount() : 0;
  RETURN_IF_FAILED(
      platform::RegistrySetDWORD(qa.Get(), {}, u"DockedPluginCount", static_cast<platform::DWORD>(docked)));

  framework::CControl* background = GetFormElement(kBackgroundName);
  if (!background) {
    return platform::E_OUTOFMEMORY;
  }
  std::array<char16_t, kKeyPathChars> path{};
  RETURN_IF_FAILED(platform::StringCchPrintf(path, u"%s\\%s", kQaKey, background->GetName()));
  RETURN_IF_FAILED(background->SetRegistryKeyPath(path.data()));
  framework::ScopedRegistryKey background_key;
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(platform::HKEY_LOCAL_MACHINE, path.data(), &background_key));
  RETURN_IF_FAILED(background->SaveToRegistry(background_key.Get(), {}, true));

  if (NavBar()) {
    RETURN_IF_FAILED(NavBar()->SaveSelectionPanel(panel.Get(), std::u16string(kQaKey) + u"\\NavBar\\SelectionPanel"));
    RETURN_IF_FAILED(NavBar()->SaveIcons(nav_bar.Get(), kIconPrefix));
  }
  for (int index = 0; index < count; ++index) {
    std::array<char16_t, kKeyPathChars> name{};
    RETURN_IF_FAILED(platform::StringCchPrintf(name, u"%d", index));
    framework::ScopedRegistryKey plugin_key;
    RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(qa.Get(), name.data(), &plugin_key));
    platform::RefPtr<IPlugin> plugin;
    RETURN_IF_FAILED(GetPlugin(index, &plugin));
    RETURN_IF_FAILED(plugin->SaveState(plugin_key.Get()));
  }
  framework::ScopedRegistryKey onb;
  RETURN_IF_FAILED(framework::RegCreateKeyWithFullAccess(qa.Get(), u"ONB", &onb));
  for (const char16_t* value : {u"Visible", u"LeftTextVisible", u"RightTextVisible"}) {
    RETURN_IF_FAILED(platform::RegistrySetDWORD(onb.Get(), {}, value, 0));
  }
  return platform::S_OK;
}

}  // namespace home
