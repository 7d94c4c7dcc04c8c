#include "home/plugins/system/zone_pictures.h"

#include <optional>

#include "home/host/util/image_references.h"
#include "platform/base/bounded_string.h"
#include "platform/files/special_folder.h"
#include "platform/modules/resource.h"

namespace home {
namespace {

// The image class whose keys name the zone pictures.
constexpr char16_t kZoneImageClass[] = u"Plaza";

const char16_t* ZoneImageKey(CallZone zone) {
  switch (zone) {
    case CallZone::kCellular:
      return u"pzNotifications_sm_cell";
    case CallZone::kWork:
      return u"pzNotifications_sm_work";
    case CallZone::kHome:
      return u"pzNotifications_sm_home";
    default:
      return nullptr;
  }
}

}  // namespace

CallZone FindCallZone(std::u16string_view name_type, platform::HMODULE telephony_strings) {
  for (const ZoneRow& row : kZoneTable) {
    const std::u16string name = platform::GetModuleString(telephony_strings, row.telephony_string);
    if (!name.empty() && name == name_type) {
      return row.zone;
    }
  }
  return CallZone::kNone;
}

const std::u16string& GetWindowsFolder() {
  static const std::u16string folder =
      platform::SHGetSpecialFolderPath(platform::CSIDL_WINDOWS, false).value_or(std::u16string());
  return folder;
}

platform::HRESULT GetZonePicturePath(std::u16string_view name_type, std::span<char16_t> buffer,
                                     platform::HMODULE telephony_strings) {
  const CallZone zone = FindCallZone(name_type, telephony_strings);
  if (zone == CallZone::kContactMethod) {
    return GetContactMethodPicturePath(name_type, buffer, telephony_strings);
  }
  const char16_t* key = ZoneImageKey(zone);
  if (!key) {
    return platform::E_FAIL;
  }
  return GetClassImageName(kZoneImageClass, key, buffer);
}

platform::HRESULT GetContactMethodPicturePath(std::u16string_view name_type, std::span<char16_t> buffer,
                                              platform::HMODULE telephony_strings) {
  const CallZone zone = FindCallZone(name_type, telephony_strings);
  if (zone == CallZone::kNone) {
    return platform::E_FAIL;
  }
  std::u16string path = GetWindowsFolder();
  path += kContactMethodPictures[static_cast<std::size_t>(zone)];
  return platform::StringCchCopy(buffer, path);
}

}  // namespace home
