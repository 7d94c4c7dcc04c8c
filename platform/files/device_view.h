#pragma once

// The device's file system as its callers see it: the data folder over the system folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The host path of what `device_path` names, from whichever folder has it; nothing (last error
// ERROR_FILE_NOT_FOUND, or ERROR_PATH_NOT_FOUND when its folder is missing too) when neither has it.
std::optional<std::filesystem::path> FindOnDevice(std::u16string_view device_path);

// Whether `device_path` names a folder in either host folder.
bool IsDeviceFolder(std::u16string_view device_path);

// Makes sure the data folder holds the folder `device_path` and every folder above it; returns its host
// path, or nothing (last error set).
std::optional<std::filesystem::path> MakeDataFolder(std::u16string_view device_path);

// The folder that holds what a normalized device path names ("\" for a name at the root).
std::u16string_view DeviceParent(std::u16string_view normalized_path);

}  // namespace platform
