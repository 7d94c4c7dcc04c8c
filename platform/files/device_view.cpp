#include "platform/files/device_view.h"

#include <system_error>

#include "platform/base/last_error.h"
#include "platform/files/device_path.h"
#include "platform/files/host_error.h"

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
  if (!Exists(*path)) {
    SetLastError(IsDeviceFolder(DeviceParent(*normalized)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  return path;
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
