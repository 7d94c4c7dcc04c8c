#include "platform/files/file_attributes.h"

#include "platform/files/device_path.h"
#include "platform/files/device_view.h"
#include "platform/files/missing_files.h"

namespace platform {

DWORD GetFileAttributes(std::u16string_view path) {
  const auto normalized = NormalizeDevicePath(path);
  const auto found = normalized ? FindOnDevice(*normalized) : std::nullopt;
  if (!found) {
    if (normalized) {
      NoteMissingFile(*normalized);
    }
    return INVALID_FILE_ATTRIBUTES;
  }
  return DeviceAttributes(*found, *normalized);
}

}  // namespace platform
