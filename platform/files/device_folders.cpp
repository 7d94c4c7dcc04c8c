#include "platform/files/device_folders.h"

#include <mutex>
#include <system_error>

#include "platform/base/last_error.h"
#include "platform/files/control.h"

namespace platform {
namespace {

struct FolderState {
  std::mutex mutex;
  std::optional<DeviceFolders> folders;
};

FolderState& TheFolderState() {
  static FolderState state;
  return state;
}

std::optional<std::filesystem::path> CanonicalDirectory(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::canonical(folder, error);
  if (error || !std::filesystem::is_directory(canonical, error)) {
    return std::nullopt;
  }
  return canonical;
}

}  // namespace

bool SetDeviceFolders(const std::filesystem::path& system_folder, const std::filesystem::path& data_folder) {
  auto system = CanonicalDirectory(system_folder);
  auto data = CanonicalDirectory(data_folder);
  if (!system || !data) {
    return false;
  }
  FolderState& state = TheFolderState();
  std::lock_guard lock(state.mutex);
  state.folders = DeviceFolders{std::move(*system), std::move(*data)};
  return true;
}

std::optional<DeviceFolders> CurrentDeviceFolders() {
  FolderState& state = TheFolderState();
  std::lock_guard lock(state.mutex);
  if (!state.folders) {
    SetLastError(ERROR_PATH_NOT_FOUND);
  }
  return state.folders;
}

}  // namespace platform
