// Finding what loaded modules hold: exports, handles by name, file names.

#include <algorithm>
#include <string>

#include <dlfcn.h>

#include "platform/base/last_error.h"
#include "platform/modules/loaded_module.h"
#include "platform/modules/module.h"
#include "platform/modules/module_file.h"

namespace platform {
namespace {

constexpr char16_t kLastAscii = u'\x7F';

std::shared_ptr<LoadedModule> FindLoaded(HMODULE module) {
  auto loaded = ModuleTable::Get().Find(module);
  if (!loaded) {
    SetLastError(ERROR_INVALID_HANDLE);
  }
  return loaded;
}

std::optional<std::string> AsciiName(std::u16string_view name) {
  std::string ascii;
  for (const char16_t c : name) {
    if (c == 0 || c >= kLastAscii) {
      return std::nullopt;
    }
    ascii.push_back(static_cast<char>(c));
  }
  return ascii;
}

// dlsym also searches what the library depends on; only the library's own symbols are its exports.
bool IsOwnSymbol(void* library, void* symbol) {
  void* own = nullptr;
  void* holder = nullptr;
  Dl_info info{};
  return ::dlinfo(library, RTLD_DI_LINKMAP, static_cast<void*>(&own)) == 0 &&
         ::dladdr1(symbol, &info, &holder, RTLD_DL_LINKMAP) != 0 && holder == own;
}

}  // namespace

FARPROC GetProcAddress(HMODULE module, std::u16string_view name) {
  const auto loaded = FindLoaded(module);
  if (!loaded) {
    return nullptr;
  }
  const auto ascii = AsciiName(name);
  void* symbol = loaded->data_file || !ascii ? nullptr : ::dlsym(loaded->library, ascii->c_str());
  if (!symbol || !IsOwnSymbol(loaded->library, symbol)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

FARPROC GetProcAddress(HMODULE module, WORD ordinal) {
  const auto loaded = FindLoaded(module);
  if (!loaded) {
    return nullptr;
  }
  const auto found = loaded->ordinals.find(ordinal);
  if (found == loaded->ordinals.end() || !found->second) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return found->second;
}

HMODULE GetModuleHandle(std::u16string_view name) {
  const auto file = FindModuleFile(name);
  const HMODULE module = file ? ModuleTable::Get().FindCode(file->host_file) : HMODULE();
  if (!module) {
    SetLastError(ERROR_MOD_NOT_FOUND);
  }
  return module;
}

DWORD GetModuleFileName(HMODULE module, std::span<WCHAR> buffer) {
  const auto loaded = FindLoaded(module);
  if (!loaded) {
    return 0;
  }
  if (buffer.empty()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const std::size_t count = std::min(loaded->device_path.size(), buffer.size() - 1);
  std::copy_n(loaded->device_path.begin(), count, buffer.begin());
  buffer[count] = u'\0';
  if (count < loaded->device_path.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return static_cast<DWORD>(buffer.size());
  }
  return static_cast<DWORD>(count);
}

bool DisableThreadLibraryCalls(HMODULE module) {
  // Entry points hear only of their own attach and detach, so there is nothing to turn off.
  const auto loaded = ModuleTable::Get().Find(module);
  if (!loaded || loaded->data_file) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return true;
}

}  // namespace platform
