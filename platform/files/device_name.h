#pragma once

// The names that a device path is made of, checked and split. Used by the path resolver only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The names of `device_path` from the root down, with "." dropped and ".." applied, or nothing (last
// error set): ERROR_PATH_NOT_FOUND for an empty path, ERROR_INVALID_NAME for a forbidden character or a name that is
// not valid UTF-16, ERROR_BAD_PATHNAME for ".." above the root, ERROR_FILENAME_EXCED_RANGE when the written form
// reaches MAX_PATH. An empty list is the root itself.
std::optional<std::vector<std::u16string>> SplitDevicePath(std::u16string_view device_path);

// The written form of a split path: "\" followed by the names joined with "\".
std::u16string JoinDeviceNames(const std::vector<std::u16string>& names);

// The host's spelling (UTF-8) of a checked name.
std::string HostName(std::u16string_view name);

}  // namespace platform
