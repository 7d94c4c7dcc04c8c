#include "platform/modules/loaded_module.h"

#include "platform/base/handle_ids.h"

namespace platform {

ModuleTable& ModuleTable::Get() {
  static ModuleTable table;
  return table;
}

HMODULE ModuleTable::Add(std::shared_ptr<LoadedModule> module) {
  const HMODULE handle(TheHandleIds().Take());
  if (!handle) {
    return handle;
  }
  std::lock_guard lock(mutex_);
  modules_.emplace(handle, std::move(module));
  return handle;
}

std::shared_ptr<LoadedModule> ModuleTable::Find(HMODULE module) const {
  std::lock_guard lock(mutex_);
  const auto found = modules_.find(module);
  return found == modules_.end() ? nullptr : found->second;
}

std::pair<HMODULE, std::shared_ptr<LoadedModule>> ModuleTable::AddLoad(const std::filesystem::path& host_file,
                                                                       bool data_file) {
  std::lock_guard lock(mutex_);
  for (const auto& [handle, module] : modules_) {
    if (module->host_file == host_file && module->data_file == data_file) {
      ++module->loads;
      return {handle, module};
    }
  }
  return {HMODULE(), nullptr};
}

std::shared_ptr<LoadedModule> ModuleTable::DropLoad(HMODULE module, bool* found) {
  std::lock_guard lock(mutex_);
  const auto entry = modules_.find(module);
  *found = entry != modules_.end();
  if (!*found || --entry->second->loads > 0) {
    return nullptr;
  }
  return entry->second;
}

void ModuleTable::Remove(HMODULE module) {
  std::lock_guard lock(mutex_);
  if (modules_.erase(module) != 0) {
    TheHandleIds().Give(module.Id());
  }
}

HMODULE ModuleTable::FindCode(const std::filesystem::path& host_file) const {
  std::lock_guard lock(mutex_);
  for (const auto& [handle, module] : modules_) {
    if (module->host_file == host_file && !module->data_file) {
      return handle;
    }
  }
  return HMODULE();
}

}  // namespace platform
