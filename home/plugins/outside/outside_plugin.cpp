#include "home/plugins/outside/outside_plugin.h"

namespace home {

platform::RefPtr<IPlugin> CreateOutsidePlugin() {
  platform::RefPtr<IPlugin> plugin;
  if (platform::Failed(platform::CoCreateInstance(kOutsidePluginClassId, nullptr, platform::CLSCTX_ALL, IPlugin::kIid,
                                                  plugin.PutVoid()))) {
    return nullptr;
  }
  return plugin;
}

}  // namespace home
