#include "platform/shell/sounds.h"

#include "platform/base/bounded_string.h"
#include "platform/files/file_attributes.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/file_display_name.h"

namespace platform {

HRESULT SndGetSound(DWORD event, SNDFILEINFO* info) {
  if (!info || event != SND_EVENT_RINGTONELINE1) {
    return E_INVALIDARG;
  }
  *info = SNDFILEINFO{};
  RETURN_IF_FAILED(RegistryGetString(HKEY_CURRENT_USER, kRingToneLine1Key, kSoundValue, info->szPathName));
  if (info->szPathName[0] == 0) {
    return S_OK;
  }
  // A file whose name yields no display name still rings; it is shown without one.
  static_cast<void>(SHGetFileDisplayName(info->szPathName, info->szDisplayName));
  info->sstType = SND_SOUNDTYPE_FILE;
  return S_OK;
}

bool SndIsPlayable(const SNDFILEINFO& info) {
  if (info.sstType != SND_SOUNDTYPE_FILE || info.szPathName[0] == 0) {
    return false;
  }
  // Equality, not a bit test: any other attribute value or combination gives false.
  return GetFileAttributes(info.szPathName) == FILE_ATTRIBUTE_NORMAL;
}

}  // namespace platform
