#pragma once

// The host folders that currently play the device's, as the control face set them.

#include <filesystem>
#include <optional>

namespace platform {

struct DeviceFolders {
  std::filesystem::path system;  // canonical
  std::filesystem::path data;    // canonical
};

// A copy of the folders, or nothing (last error ERROR_PATH_NOT_FOUND) before they were set. Any thread.
std::optional<DeviceFolders> CurrentDeviceFolders();

}  // namespace platform
