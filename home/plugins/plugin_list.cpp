/*
 * Wraps the plug-in array with lookup, event broadcast and an orderly shutdown. Create makes the
 * array, the lookups turn its failures into the plug-in error codes where callers expect them, and
 * UnloadAll uninitialises the plug-ins before Destroy releases them.
 */
#include "home/plugins/plugin_list.h"

#include "include/home/errors.h"

namespace home {

platform::HRESULT CPluginList::Create(int grow_step) {
  return plugins_.Create(grow_step);
}

platform::HRESULT CPluginList::GetAt(int index, platform::RefPtr<IPlugin>* plugin) const {
  return plugins_.GetAt(index, plugin);
}

platform::HRESULT CPluginList::GetPlugin(int index, platform::RefPtr<IPlugin>* plugin) const {
  return platform::Failed(GetAt(index, plugin)) ? E_PLUGIN_NOT_FOUND : platform::S_OK;
}

platform::HRESULT CPluginList::FindByClassId(const platform::CLSID& class_id, platform::RefPtr<IPlugin>* plugin,
                                             int* index) const {
  if (!plugin) {
    return platform::E_POINTER;
  }
  if (!index) {
    return platform::E_INVALIDARG;
  }
  // The search fills a local so that the caller's index keeps its value when nothing matches.
  int found = 0;
  if (platform::Failed(plugins_.Find([&class_id](IPlugin& item) { return item.GetClassId() == class_id; }, &found))) {
    return E_PLUGIN_NOT_FOUND;
  }
  *index = found;
  return plugins_.GetAt(found, plugin);
}

void CPluginList::BroadcastEvent(HostEvent event, HostEventArg argument) const {
  // The count is read again on each pass, so the loop follows a list that a handler changes.
  for (int i = 0; i < Count(); ++i) {
    if (IPlugin* plugin = plugins_.ItemAt(i)) {
      static_cast<void>(plugin->OnHostEvent(event, argument));
    }
  }
}

platform::HRESULT CPluginList::InsertAt(int index, IPlugin* plugin) {
  return plugins_.InsertAt(index, plugin);
}

platform::HRESULT CPluginList::UnloadAll() {
  platform::HRESULT result = platform::S_OK;
  // One failure does not stop the loop: with results S_OK, E_FAIL and S_OK, all three plug-ins are
  // uninitialised and E_FAIL is returned if Destroy succeeds.
  for (int i = 0; i < Count(); ++i) {
    IPlugin* plugin = plugins_.ItemAt(i);
    const platform::HRESULT hr = plugin ? plugin->Uninitialize() : platform::S_OK;
    if (platform::Failed(hr)) {
      result = hr;
    }
  }
  const platform::HRESULT destroyed = Destroy();
  return platform::Failed(destroyed) ? destroyed : result;
}

platform::HRESULT CPluginList::Destroy() {
  return plugins_.Destroy();
}

}  // namespace home
