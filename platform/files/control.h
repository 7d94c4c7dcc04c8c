#pragma once

// The simulator's and the tests' hold on the file system: which host folders play the device's.

#include <filesystem>

namespace platform {

// Lays `data_folder` (writable) over `system_folder` (read-only, as the build produced it). Both must be
// existing directories; they are kept in canonical form. Returns false and changes nothing otherwise.
// Until the first success every device path fails with ERROR_PATH_NOT_FOUND. Call it before the product
// runs; files opened under the old folders stay open.
bool SetDeviceFolders(const std::filesystem::path& system_folder, const std::filesystem::path& data_folder);

}  // namespace platform
