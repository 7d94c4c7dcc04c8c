#include "platform/files/device_path.h"

#include <array>
#include <span>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/files/device_folders.h"
#include "platform/files/device_name.h"
#include "platform/files/host_lookup.h"

namespace platform {
namespace {

std::vector<std::string> HostNames(const std::vector<std::u16string>& names) {
  std::vector<std::string> host_names;
  host_names.reserve(names.size());
  for (const std::u16string& name : names) {
    host_names.push_back(HostName(name));
  }
  return host_names;
}

// Where a write lands: under the data folder, each name spelt as the data folder already has it, else as
// the system folder has it (so that a file put beside a system file shares its folder's spelling), else as
// the caller wrote it.
std::filesystem::path WritePath(const std::vector<std::string>& names, const LayerMatch& data,
                                const LayerMatch& system) {
  std::filesystem::path path = data.path;
  for (std::size_t i = data.names.size(); i < names.size(); ++i) {
    path /= i < system.names.size() ? system.names[i] : names[i];
  }
  return path;
}

std::filesystem::path ChoosePath(const DeviceFolders& folders, const std::vector<std::string>& names,
                                 PathAccess access) {
  const LayerMatch data = MatchInLayer(folders.data, names);
  if (access == PathAccess::kRead && data.names.size() == names.size()) {
    return data.path;
  }
  const LayerMatch system = MatchInLayer(folders.system, names);
  if (access == PathAccess::kRead && system.names.size() == names.size()) {
    return system.path;
  }
  return WritePath(names, data, system);
}

}  // namespace

std::optional<std::filesystem::path> ResolveDevicePath(std::u16string_view device_path, PathAccess access) {
  const auto names = SplitDevicePath(device_path);
  if (!names) {
    return std::nullopt;
  }
  const auto folders = CurrentDeviceFolders();
  if (!folders) {
    return std::nullopt;
  }
  std::filesystem::path path = ChoosePath(*folders, HostNames(*names), access);
  // A write must not reach the system folder either, not even through a link in the data folder.
  const std::array<std::filesystem::path, 2> roots{folders->data, folders->system};
  const std::span<const std::filesystem::path> allowed(roots.data(), access == PathAccess::kRead ? roots.size() : 1);
  if (!StaysInside(path, allowed)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return std::nullopt;
  }
  return path;
}

std::optional<std::u16string> NormalizeDevicePath(std::u16string_view device_path) {
  const auto names = SplitDevicePath(device_path);
  if (!names) {
    return std::nullopt;
  }
  return JoinDeviceNames(*names);
}

}  // namespace platform
