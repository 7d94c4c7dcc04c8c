// Loading and freeing modules.

#include "platform/modules/module.h"

#include <fstream>
#include <mutex>
#include <system_error>

#include <dlfcn.h>

#include "platform/base/last_error.h"
#include "platform/files/missing_files.h"
#include "platform/modules/loaded_module.h"
#include "platform/modules/module_file.h"

namespace platform {
namespace {

// Serialises loads and frees, entry points included, so that two threads loading one library load it
// once. An entry point may itself load and free, hence recursive.
std::recursive_mutex& LoaderLock() {
  static std::recursive_mutex lock;
  return lock;
}

std::optional<std::vector<BYTE>> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    return std::nullopt;
  }
  std::vector<BYTE> bytes(size);
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file || file.gcount() != static_cast<std::streamsize>(bytes.size())) {
    return std::nullopt;
  }
  return bytes;
}

bool OpenResources(LoadedModule& module) {
  const auto bytes = ReadWholeFile(module.host_file);
  auto archive = bytes ? ResourceArchive::Parse(*bytes) : std::nullopt;
  if (!archive) {
    SetLastError(bytes ? ERROR_BAD_FORMAT : ERROR_READ_FAULT);
    return false;
  }
  module.resources = std::move(*archive);
  return true;
}

void ReadOrdinals(LoadedModule& module) {
  const auto list = reinterpret_cast<OrdinalExportList>(::dlsym(module.library, kOrdinalExportsName));
  if (!list) {
    return;
  }
  std::size_t count = 0;
  const OrdinalExport* exports = list(&count);
  for (const OrdinalExport& entry : std::span(exports, count)) {
    module.ordinals.emplace(entry.ordinal, entry.routine);
  }
}

bool OpenLibrary(LoadedModule& module) {
  module.library = ::dlopen(module.host_file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module.library) {
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return false;
  }
  module.entry = reinterpret_cast<ModuleEntry>(::dlsym(module.library, kModuleEntryName));
  ReadOrdinals(module);
  return true;
}

// Tells the entry point of the attach; a refusal is answered with the detach, as on the device.
bool Attach(HMODULE handle, const LoadedModule& module) {
  if (!module.entry || module.entry(handle, DLL_PROCESS_ATTACH, nullptr)) {
    return true;
  }
  module.entry(handle, DLL_PROCESS_DETACH, nullptr);
  return false;
}

HMODULE LoadNew(ModuleFile file, bool data_file) {
  auto module = std::make_shared<LoadedModule>();
  module->device_path = std::move(file.device_path);
  module->host_file = std::move(file.host_file);
  module->data_file = data_file;
  if (!(data_file ? OpenResources(*module) : OpenLibrary(*module))) {
    NoteUnreadableFile(module->device_path);
    return HMODULE();
  }
  // In the table before the attach, so that the entry point can ask for its own file name.
  const HMODULE handle = ModuleTable::Get().Add(module);
  if (!handle) {
    if (!data_file) {
      ::dlclose(module->library);
    }
    SetLastError(ERROR_NO_SYSTEM_RESOURCES);
    return HMODULE();
  }
  if (!data_file && !Attach(handle, *module)) {
    ModuleTable::Get().Remove(handle);
    ::dlclose(module->library);
    SetLastError(ERROR_DLL_INIT_FAILED);
    return HMODULE();
  }
  return handle;
}

}  // namespace

HMODULE LoadLibrary(std::u16string_view name) {
  return LoadLibraryEx(name, 0);
}

HMODULE LoadLibraryEx(std::u16string_view name, DWORD flags) {
  if ((flags & ~LOAD_LIBRARY_AS_DATAFILE) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HMODULE();
  }
  const bool data_file = flags == LOAD_LIBRARY_AS_DATAFILE;
  auto file = FindModuleFile(name);
  if (!file) {
    return HMODULE();
  }
  std::lock_guard lock(LoaderLock());
  if (const auto [handle, module] = ModuleTable::Get().AddLoad(file->host_file, data_file); module) {
    return handle;
  }
  return LoadNew(std::move(*file), data_file);
}

bool FreeLibrary(HMODULE module) {
  std::lock_guard lock(LoaderLock());
  bool found = false;
  const auto last = ModuleTable::Get().DropLoad(module, &found);
  if (!found) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  if (!last) {
    return true;
  }
  if (!last->data_file && last->entry) {
    last->entry(module, DLL_PROCESS_DETACH, nullptr);
  }
  ModuleTable::Get().Remove(module);
  if (!last->data_file) {
    ::dlclose(last->library);
  }
  return true;
}

}  // namespace platform
