#include "platform/modules/thread_notifications.h"

#include "platform/modules/loaded_module.h"

namespace platform {

void NotifyModulesOfThread(DWORD reason) {
  for (const auto& [module, entry] : ModuleTable::Get().ThreadListeners()) {
    entry(module, reason, nullptr);
  }
}

}  // namespace platform
