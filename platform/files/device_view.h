#pragma once

// The device's file system as its callers see it: the data folder over the system folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform {

// The host path of what `device_path` names, from whichever folder has it; nothing (last error
// ERROR_FILE_NOT_FOUND, or ERROR_PATH_NOT_FOUND when its folder is missing too) when neither has it.
std::optional<std::filesystem::path> FindOnDevice(std::u16string_view device_path);

// The host folders that hold the device folder `normalized_path`, the data folder's first: both when both
// have it. None (last error ERROR_PATH_NOT_FOUND) when neither has it as a folder.
std::vector<std::filesystem::path> DeviceFolderLayers(std::u16string_view normalized_path);

// What the device shows of the host entry `host` that `normalized_path` names: FILE_ATTRIBUTE_DIRECTORY for
// a folder, FILE_ATTRIBUTE_NORMAL for a file (the only bit it ever stands with), FILE_ATTRIBUTE_HIDDEN for
// a name that begins with ".", FILE_ATTRIBUTE_TEMPORARY for the storage card's folder.
DWORD DeviceAttributes(const std::filesystem::path& host, std::u16string_view normalized_path);

// Whether `device_path` names a folder in either host folder.
bool IsDeviceFolder(std::u16string_view device_path);

// Makes sure the data folder holds the folder `device_path` and every folder above it; returns its host
// path, or nothing (last error set).
std::optional<std::filesystem::path> MakeDataFolder(std::u16string_view device_path);

// The folder that holds what a normalized device path names ("\" for a name at the root).
std::u16string_view DeviceParent(std::u16string_view normalized_path);

}  // namespace platform
