#pragma once

// The loader's record of each loaded module, and the table that finds them by handle and by file.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/handle.h"
#include "platform/modules/exports.h"
#include "platform/modules/resource_archive.h"

namespace platform {

struct LoadedModule {
  std::u16string device_path;       // as the first load named it, normalized
  std::filesystem::path host_file;  // canonical: two spellings of one file are one module
  bool data_file = false;
  // A code library's.
  void* library = nullptr;
  ModuleEntry entry = nullptr;
  std::map<WORD, FARPROC> ordinals;
  // A resource module's.
  std::shared_ptr<const ResourceArchive> resources;

  int loads = 1;
};

// Any thread; the lock is held only inside each call, never while an entry point runs.
class ModuleTable {
 public:
  static ModuleTable& Get();

  HMODULE Add(std::shared_ptr<LoadedModule> module);
  std::shared_ptr<LoadedModule> Find(HMODULE module) const;
  // The loaded module of that file and kind, with one more load counted; null when there is none.
  std::pair<HMODULE, std::shared_ptr<LoadedModule>> AddLoad(const std::filesystem::path& host_file, bool data_file);
  // Counts one load off; returns the module when that was its last. It stays in the table until Remove,
  // so that its entry point can still be told of the detach through its handle.
  std::shared_ptr<LoadedModule> DropLoad(HMODULE module, bool* found);
  void Remove(HMODULE module);
  HMODULE FindCode(const std::filesystem::path& host_file) const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<HMODULE, std::shared_ptr<LoadedModule>> modules_;
};

}  // namespace platform
