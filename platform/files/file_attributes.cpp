#include "platform/files/file_attributes.h"

#include <system_error>

#include "platform/files/device_view.h"

namespace platform {

DWORD GetFileAttributes(std::u16string_view path) {
  const auto found = FindOnDevice(path);
  if (!found) {
    return INVALID_FILE_ATTRIBUTES;
  }
  std::error_code error;
  return std::filesystem::is_directory(*found, error) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

}  // namespace platform
