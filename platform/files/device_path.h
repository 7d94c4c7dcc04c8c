#pragma once

// Device paths ("\Windows\atriumres.dll", "/storage card//Photos") and where they live on the host.
//
// Either separator, any case; doubled separators collapse; a bare name resolves in \Windows. A device path
// maps to the writable data folder, laid over the read-only system folder that the build produces: reads
// find the data folder's file first, writes always go to the data folder. No device path, through ".." or
// a symbolic link, reaches outside the two folders.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PathAccess {
  kRead,   // the data folder's file if it exists, else the system folder's
  kWrite,  // always the data folder's
};

// The host path for `device_path`, or nothing (last error set) when the path is malformed or escapes.
std::optional<std::filesystem::path> ResolveDevicePath(std::u16string_view device_path, PathAccess access);

}  // namespace platform
