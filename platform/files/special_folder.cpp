/*
 * Finds a folder id in a fixed table and returns its device path, once the folder is known to
 * exist or has been made on request.
 */
#include "platform/files/special_folder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/base/last_error.h"
#include "platform/files/device_view.h"

namespace platform {
namespace {

struct SpecialFolder {
  int id;
  std::u16string_view path;
};

constexpr std::array kSpecialFolders{
    SpecialFolder{CSIDL_FAVORITES, u"\\Windows\\Favorites"},
    SpecialFolder{CSIDL_WINDOWS, u"\\Windows"},
    SpecialFolder{CSIDL_MYPICTURES, u"\\My Documents\\My Pictures"},
};

}  // namespace

std::optional<std::u16string> SHGetSpecialFolderPath(int folder, bool create) {
  const auto* special = std::find_if(kSpecialFolders.begin(), kSpecialFolders.end(),
                                     [folder](const SpecialFolder& candidate) { return candidate.id == folder; });
  // An id outside the table fails here even when `create` is set, so no folder is ever made for
  // it.
  if (special == kSpecialFolders.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return std::nullopt;
  }
  // An existing folder skips this block, so `create` makes no difference to it.
  if (!IsDeviceFolder(special->path)) {
    if (!create) {
      SetLastError(ERROR_PATH_NOT_FOUND);
      return std::nullopt;
    }
    if (!MakeDataFolder(special->path)) {
      return std::nullopt;
    }
  }
  return std::u16string(special->path);
}

}  // namespace platform
