#pragma once

// CPluginList: the plug-ins in display order, which is the order they loaded in. The list holds one
// reference on each plug-in; a plug-in is in it only after its Initialize succeeded, and UnloadAll
// uninitialises each exactly once. The loader reads the configured names from the settings key, makes
// each plug-in from its key's "GUID" through the plug-in type table and initialises it. UI thread only.

#include <span>
#include <string_view>

#include "home/host/util/registry_key.h"
#include "home/plugins/object_array.h"
#include "include/home/plugin.h"
#include "platform/base/guid.h"
#include "platform/base/ref_ptr.h"

namespace framework {
class CControl;
}  // namespace framework

namespace home {

class IHomeFrame;
class ITimerService;

// At most this many plug-ins load.
constexpr int kMaxLoadedPlugins = 20;

class CPluginList {
 public:
  CPluginList() = default;
  CPluginList(const CPluginList&) = delete;
  CPluginList& operator=(const CPluginList&) = delete;

  // E_FAIL when the list exists; E_LIST_OPERATION_FAILED when the platform cannot make it.
  platform::HRESULT Create(int grow_step);
  int Count() const { return plugins_.Count(); }
  // E_POINTER when there is no plug-in at `index`.
  platform::HRESULT GetAt(int index, platform::RefPtr<IPlugin>* plugin) const;
  // GetAt, every failure E_PLUGIN_NOT_FOUND.
  platform::HRESULT GetPlugin(int index, platform::RefPtr<IPlugin>* plugin) const;
  // The first plug-in of that type; E_PLUGIN_NOT_FOUND when none (also on an empty list).
  platform::HRESULT FindByClassId(const platform::CLSID& class_id, platform::RefPtr<IPlugin>* plugin, int* index) const;
  // OnHostEvent on every plug-in in list order; results ignored.
  void BroadcastEvent(HostEvent event, HostEventArg argument) const;
  platform::HRESULT InsertAt(int index, IPlugin* plugin);
  // Uninitialize and release every plug-in in order, then Destroy: Destroy's failure, else the last
  // failing Uninitialize, else S_OK.
  platform::HRESULT UnloadAll();
  // Releases every plug-in and frees the array.
  platform::HRESULT Destroy();

  // Loads the plug-ins named by the settings key's "Plugins". The first name's tokenizer result fails
  // the load (E_TOKENS_END for an empty value); a plug-in that fails is left out.
  platform::HRESULT LoadFromRegistry(IHomeFrame* frame, ITimerService* host, framework::CControl* container);
  platform::HRESULT LoadPlugins(CRegistryKey* settings, IHomeFrame* frame, ITimerService* host,
                                framework::CControl* container);
  // One plug-in from the sub key `name` of `settings`, its type from `guid` or else the key's "GUID".
  platform::HRESULT LoadPlugin(std::u16string_view name, const char16_t* guid, CRegistryKey* settings,
                               IHomeFrame* frame, ITimerService* host, framework::CControl* container);
  // A new plug-in of the type whose GUID text equals `guid` exactly: E_PLUGIN_NOT_FOUND for none,
  // E_OUTOFMEMORY when its factory makes nothing.
  static platform::HRESULT CreatePlugin(std::u16string_view guid, platform::RefPtr<IPlugin>* plugin);

 private:
  ObjectArray<IPlugin> plugins_;
};

// A new plug-in with one reference, or null when it cannot be made.
using PluginFactory = platform::RefPtr<IPlugin> (*)();

struct PluginTypeRow {
  const char16_t* guid;  // compared exactly, case included
  PluginFactory create;
};

// The plug-in type table, in the one file that knows every plug-in type.
std::span<const PluginTypeRow> PluginTypeTable();

}  // namespace home
