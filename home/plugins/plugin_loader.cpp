// CPluginList: loading the configured plug-ins.

#include <array>
#include <memory>

#include "framework/core/host/perf_sessions.h"
#include "home/host/util/image_references.h"
#include "home/host/util/settings_keys.h"
#include "home/host/util/tokenizer.h"
#include "home/plugins/plugin_list.h"
#include "include/home/errors.h"
#include "include/home/home_frame.h"

namespace home {
namespace {

constexpr char16_t kSecuredSettingsKey[] = u"Security\\Plaza";
// Limits in characters with the terminator.
constexpr platform::DWORD kPluginNamesChars = 800;
constexpr int kPluginListGrowStep = 1;

// The plug-in's key under the secured settings, in place of the one under the settings key.
platform::HRESULT OpenSecuredKey(std::u16string_view name, platform::RefPtr<CRegistryKey>* key) {
  platform::RefPtr<CRegistryKey> secured = CRegistryKey::Create();
  if (!secured) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(secured->Open(platform::HKEY_LOCAL_MACHINE, kSecuredSettingsKey));
  return secured->OpenSubKey(name, key);
}

platform::HRESULT InitializePlugin(IPlugin* plugin, IHomeFrame* frame, ITimerService* host,
                                   framework::CControl* container, CRegistryKey* key) {
  RETURN_IF_FAILED(plugin->Initialize(frame, host, container, key));
  if (plugin->WantsFrameCommands() && frame) {
    const platform::HRESULT hr = frame->RegisterPluginGuid(&plugin->GetClassId());
    if (hr != platform::E_NOTIMPL) {
      RETURN_IF_FAILED(hr);
    }
  }
  return platform::S_OK;
}

}  // namespace

platform::HRESULT CPluginList::LoadFromRegistry(IHomeFrame* frame, ITimerService* host,
                                                framework::CControl* container) {
  platform::RefPtr<CRegistryKey> settings = CRegistryKey::Create();
  if (!settings) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(settings->Open(platform::HKEY_LOCAL_MACHINE, kSettingsKey));
  return LoadPlugins(settings.Get(), frame, host, container);
}

platform::HRESULT CPluginList::LoadPlugins(CRegistryKey* settings, IHomeFrame* frame, ITimerService* host,
                                           framework::CControl* container) {
  std::unique_ptr<char16_t[]> names;
  RETURN_IF_FAILED(settings->QueryStringAlloc(kPluginsValue, kPluginNamesChars, &names, nullptr));
  RETURN_IF_FAILED(Create(kPluginListGrowStep));
  Tokenizer tokens = MakeTokenizer(names.get(), kPluginNameTokenLength, kListSeparator);
  std::array<char16_t, kPluginNameTokenLength + 1> name{};
  const platform::HRESULT first = NextToken(&tokens, name);
  RETURN_IF_FAILED(first);
  int loaded = 0;
  platform::HRESULT next = first;
  // A name that is too long ends the list; a plug-in that fails does not count.
  while (platform::Succeeded(next) && loaded < kMaxLoadedPlugins) {
    if (LoadPlugin(name.data(), nullptr, settings, frame, host, container) == platform::S_OK) {
      ++loaded;
    }
    next = NextToken(&tokens, name);
  }
  return first;
}

platform::HRESULT CPluginList::LoadPlugin(std::u16string_view name, const char16_t* guid, CRegistryKey* settings,
                                          IHomeFrame* frame, ITimerService* host, framework::CControl* container) {
  platform::RefPtr<CRegistryKey> key;
  RETURN_IF_FAILED(settings->OpenSubKey(name, &key));
  std::array<char16_t, kGuidChars> guid_text{};
  if (!guid) {
    RETURN_IF_FAILED(key->QueryString(kGuidValue, guid_text, nullptr));
    guid = guid_text.data();
  }
  platform::RefPtr<IPlugin> plugin;
  RETURN_IF_FAILED(CreatePlugin(guid, &plugin));

  platform::HRESULT hr = platform::S_OK;
  if (plugin->UsesSecurityKey()) {
    hr = OpenSecuredKey(name, &key);
  }
  if (platform::Succeeded(hr)) {
    framework::BeginHomeScreenMarker(framework::HomeScreenMarker::kFirstPluginCreation);
    hr = InitializePlugin(plugin.Get(), frame, host, container, key.Get());
    framework::EndHomeScreenMarker(framework::HomeScreenMarker::kFirstPluginCreation);
  }
  if (platform::Succeeded(hr)) {
    hr = InsertAt(Count(), plugin.Get());
  }
  if (platform::Failed(hr)) {
    static_cast<void>(plugin->Uninitialize());
  }
  return hr;
}

platform::HRESULT CPluginList::CreatePlugin(std::u16string_view guid, platform::RefPtr<IPlugin>* plugin) {
  for (const PluginTypeRow& row : PluginTypeTable()) {
    if (guid == row.guid) {
      *plugin = row.create();
      return *plugin ? platform::S_OK : platform::E_OUTOFMEMORY;
    }
  }
  return E_PLUGIN_NOT_FOUND;
}

}  // namespace home
