#pragma once

// Which file a library name means.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ModuleFile {
  std::u16string device_path;       // normalized, with ".dll" added when the name had no extension
  std::filesystem::path host_file;  // canonical
};

// The existing file that `name` names, or nothing with ERROR_MOD_NOT_FOUND (or a path error) set.
std::optional<ModuleFile> FindModuleFile(std::u16string_view name);

}  // namespace platform
