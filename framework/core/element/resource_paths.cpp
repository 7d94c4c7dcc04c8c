/*
 * Picks the layout folder from a registry setting and takes file names and path kinds from plain
 * text, without touching the file system.
 */
#include "framework/core/element/resource_paths.h"

#include "platform/files/path_name.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace framework {
namespace {

std::u16string_view ChooseResourceFolder() {
  platform::DWORD debug = 0;
  if (platform::Failed(
          platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kFrameworkSettingsKey, kDebugFolderValue, &debug))) {
    debug = 0;
  }
  return debug != 0 ? kDebugResourceFolder : kResourceFolder;
}

}  // namespace

platform::HRESULT GetResourceBaseFolder(CInlineString* folder) {
  // The view may be kept for good because both folders it can name are constants.
  static const std::u16string_view chosen = ChooseResourceFolder();
  return folder->Assign(chosen) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT GetFileNameWithoutExtension(std::u16string_view path, CInlineString* name) {
  std::u16string_view file = platform::PathFindFileName(path);
  // Without a dot, find gives npos and the whole name stays; "a.b.xml" gives "a" and ".xml" an
  // empty name.
  file = file.substr(0, file.find(u'.'));
  return name->Assign(file) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

bool IsRelativePath(std::u16string_view path) {
  constexpr std::size_t kDriveColon = 1;
  if (path.empty()) {
    return true;
  }
  if (path.front() == u'\\' || path.front() == u'/') {
    return false;
  }
  // The length test guards the index: "c" is relative, "c:x" is not.
  return path.size() <= kDriveColon || path[kDriveColon] != u':';
}

}  // namespace framework
