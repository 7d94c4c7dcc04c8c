#include "platform/files/device_view.h"

#include <system_error>

#include "platform/base/last_error.h"
#include "platform/files/device_folders.h"
#include "platform/files/device_name.h"
#include "platform/files/device_path.h"
#include "platform/files/file_attributes.h"
#include "platform/files/host_error.h"
#include "platform/files/host_lookup.h"
#include "platform/files/storage_card.h"

namespace platform {
namespace {

constexpr char16_t kSeparator = u'\\';

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

std::optional<std::filesystem::path> FindOnDevice(std::u16string_view device_path) {
  const auto normalized = NormalizeDevicePath(device_path);
  auto path = normalized ? ResolveDevicePath(*normalized, PathAccess::kRead) : std::nullopt;
  if (!path) {
    return std::nullopt;
  }
  if (IsOnMissingStorageCard(*normalized)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  if (!Exists(*path)) {
    SetLastError(IsDeviceFolder(DeviceParent(*normalized)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  return path;
}

std::vector<std::filesystem::path> DeviceFolderLayers(std::u16string_view normalized_path) {
  std::vector<std::filesystem::path> layers;
  const auto folders = CurrentDeviceFolders();
  const auto names = SplitDevicePath(normalized_path);
  if (folders && names && !IsOnMissingStorageCard(normalized_path)) {
    std::vector<std::string> host_names;
    for (const std::u16string& name : *names) {
      host_names.push_back(HostName(name));
    }
    const std::filesystem::path roots[] = {folders->data, folders->system};
    for (const std::filesystem::path& root : roots) {
      LayerMatch match = MatchInLayer(root, host_names);
      std::error_code error;
      if (match.names.size() == host_names.size() && std::filesystem::is_directory(match.path, error) &&
          StaysInside(match.path, roots)) {
        layers.push_back(std::move(match.path));
      }
    }
  }
  if (layers.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
  }
  return layers;
}

DWORD DeviceAttributes(const std::filesystem::path& host, std::u16string_view normalized_path) {
  std::error_code error;
  DWORD attributes = std::filesystem::is_directory(host, error) ? FILE_ATTRIBUTE_DIRECTORY : 0;
  if (host.filename().string().starts_with('.')) {
    attributes |= FILE_ATTRIBUTE_HIDDEN;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY && IsStorageCardRoot(normalized_path)) {
    attributes |= FILE_ATTRIBUTE_TEMPORARY;
  }
  return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

bool IsDeviceFolder(std::u16string_view device_path) {
  const auto path = ResolveDevicePath(device_path, PathAccess::kRead);
  std::error_code error;
  return path && std::filesystem::is_directory(*path, error);
}

std::optional<std::filesystem::path> MakeDataFolder(std::u16string_view device_path) {
  auto path = ResolveDevicePath(device_path, PathAccess::kWrite);
  if (!path) {
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::create_directories(*path, error);
  if (error) {
    SetLastError(ErrorFromErrno(error.value(), ERROR_PATH_NOT_FOUND));
    return std::nullopt;
  }
  return path;
}

std::u16string_view DeviceParent(std::u16string_view normalized_path) {
  const std::size_t last = normalized_path.rfind(kSeparator);
  return last == 0 || last == std::u16string_view::npos ? normalized_path.substr(0, 1)
                                                        : normalized_path.substr(0, last);
}

}  // namespace platform
