#include "platform/modules/module_file.h"

#include <system_error>

#include "platform/base/last_error.h"
#include "platform/files/device_path.h"
#include "platform/files/missing_files.h"
#include "platform/files/path_name.h"

namespace platform {
namespace {

constexpr std::u16string_view kLibraryExtension = u".dll";

}  // namespace

std::optional<ModuleFile> FindModuleFile(std::u16string_view name) {
  std::u16string full_name(name);
  if (PathFindFileName(name).find(u'.') == std::u16string_view::npos) {
    full_name += kLibraryExtension;
  }
  auto device_path = NormalizeDevicePath(full_name);
  if (!device_path) {
    return std::nullopt;
  }
  const auto host_path = ResolveDevicePath(*device_path, PathAccess::kRead);
  if (!host_path) {
    NoteMissingFile(*device_path);
    return std::nullopt;
  }
  std::error_code error;
  auto host_file = std::filesystem::canonical(*host_path, error);
  if (error || !std::filesystem::is_regular_file(host_file, error)) {
    NoteMissingFile(*device_path);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return std::nullopt;
  }
  return ModuleFile{std::move(*device_path), std::move(host_file)};
}

}  // namespace platform
