#pragma once

// The device's special folders: where the system, the user's pictures and the favourites live.

#include <optional>
#include <string>

namespace platform {

constexpr int CSIDL_FAVORITES = 0x0006;   // \Windows\Favorites
constexpr int CSIDL_WINDOWS = 0x0024;     // \Windows
constexpr int CSIDL_MYPICTURES = 0x0027;  // \My Documents\My Pictures

// The device path of special folder `folder`, without a trailing separator. A folder that does not exist
// yet is made (in the data folder) when `create` is set; otherwise the call fails with
// ERROR_PATH_NOT_FOUND. An unknown folder fails with ERROR_INVALID_PARAMETER. Any thread.
std::optional<std::u16string> SHGetSpecialFolderPath(int folder, bool create);

}  // namespace platform
