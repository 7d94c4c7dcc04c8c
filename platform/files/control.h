#pragma once

// The simulator's and the tests' hold on the file system: which host folders play the device's, and
// which device files were looked for in vain.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Lays `data_folder` (writable) over `system_folder` (read-only, as the build produced it). Both must be
// existing directories; they are kept in canonical form. Returns false and changes nothing otherwise.
// Until the first success every device path fails with ERROR_PATH_NOT_FOUND. Call it before the product
// runs; files opened under the old folders stay open.
bool SetDeviceFolders(const std::filesystem::path& system_folder, const std::filesystem::path& data_folder);

// The device paths (normalised) that an open of an existing file or a library load found missing since
// the last call, oldest first, at most the last 16; forgets them.
std::vector<std::u16string> TakeMissingFiles();

}  // namespace platform
