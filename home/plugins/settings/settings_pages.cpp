/*
 * Implements pages that check the device before they load and pages that compute their second line
 * on demand. A status page loads its stored fields once through the table given to its
 * constructor; after that each read of the second line runs ComputeLine into a buffer the page
 * owns. Pages for a feature the device does not have fail their load, which makes the pages model
 * leave them out. The profile page also chooses between two pictures by the active profile, both
 * when shown and when saved.
 */
#include "home/plugins/settings/settings_pages.h"

#include <algorithm>

#include "home/host/util/resource_modules.h"
#include "home/host/util/system_state.h"
#include "home/host/util/tokenizer.h"
#include "home/plugins/system/wifi_status.h"
#include "platform/base/bounded_string.h"
#include "platform/base/case_compare.h"
#include "platform/modules/resource.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// Where the welcome centre's Bluetooth page learns whether there is a radio (present when unset).
constexpr char16_t kBluetoothKey[] = u"Software\\Zerizozed\\Plaza\\CWelcomeCenter\\Page5";
constexpr char16_t kBluetoothPresentValue[] = u"IsBTDevicePresent";
constexpr char16_t kAutoDataConfigKey[] = u"Comm\\AutoDataConfig";
constexpr char16_t kProfilesKey[] = u"ControlPanel\\Profiles";
constexpr char16_t kActiveProfileValue[] = u"ActiveProfile";
constexpr char16_t kSilentProfile[] = u"Silent";
constexpr char16_t kPictureSeparator = u';';

// Line capacities in characters with the terminator.
constexpr std::size_t kWirelessLineChars = 70;
constexpr std::size_t kProfileLineChars = 40;
constexpr std::size_t kActiveProfileChars = 40;
// Positions within PICTURES, used directly as indexes into pictures_.
constexpr int kSilentPicture = 0;
constexpr int kNormalPicture = 1;

}  // namespace

// The smaller value wins, so 70 stays 70 and 400 would become 260, the size of line_. `line_chars`
// must be at least 1, as GetString and the ComputeLine methods write to the line's first or last
// element.
CStatusPageData::CStatusPageData(PageKind kind, std::span<const PageDataField> fields, std::size_t line_chars)
    : CRegistryPageData(kind), fields_(fields), line_chars_(std::min(line_chars, kStatusLineChars)) {}

std::u16string_view CStatusPageData::GetString(PropertyId id) {
  if (id != PropertyId::kText2) {
    return CRegistryPageData::GetString(id);
  }
  // Clearing first means that a ComputeLine which writes nothing gives an empty line and not the
  // previous one.
  line_.fill(0);
  const std::span line = std::span(line_).first(line_chars_);
  ComputeLine(line);
  // Whatever the routine left, the line ends inside its buffer.
  line.back() = 0;
  // The view ends at the first terminator, so a four-letter name gives a length of 4, not
  // line_chars_. It points into line_ and is overwritten by the next read of kText2.
  return line.data();
}

platform::HRESULT CStatusPageData::LoadFromRegistry(CRegistryKey* key) {
  return LoadPageFields(key, fields_);
}

platform::HRESULT CBluetoothPageData::LoadFromRegistry(CRegistryKey* key) {
  platform::DWORD present = 1;
  if (platform::Failed(
          platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kBluetoothKey, kBluetoothPresentValue, &present))) {
    // Only a stored 0 refuses the page; a value that cannot be read counts as a radio being
    // present.
    present = 1;
  }
  if (present == 0) {
    return platform::E_FAIL;
  }
  return LoadPageFields(key, GenericPageFields());
}

platform::HRESULT CDataConnectionPageData::LoadFromRegistry(CRegistryKey* key) {
  platform::HKEY config;
  // The key is opened only to learn whether it can be, and closed again at once; none of its
  // values are read.
  if (platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, kAutoDataConfigKey, platform::KEY_READ, &config) !=
      platform::ERROR_SUCCESS) {
    return platform::E_FAIL;
  }
  platform::RegCloseKey(config);
  return LoadPageFields(key, GenericPageFields());
}

platform::HRESULT CSimplePageData::LoadFromRegistry(CRegistryKey* key) {
  return LoadPageFields(key, SimplePageFields());
}

CWirelessPageData::CWirelessPageData() : CStatusPageData(kWirelessPageKind, WirelessPageFields(), kWirelessLineChars) {}

void CWirelessPageData::ComputeLine(std::span<char16_t> line) {
  if (platform::Failed(GetZoneName(line))) {
    line[0] = 0;
  }
}

CProfilePageData::CProfilePageData() : CStatusPageData(kProfilePageKind, ProfilePageFields(), kProfileLineChars) {}

platform::HRESULT CProfilePageData::LoadFromRegistry(CRegistryKey* key) {
  resources_ = GetResourceModule();
  if (!resources_) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(CStatusPageData::LoadFromRegistry(key));
  // Must follow the base's load, which fills the field. "a.png;b.png" is cut in place, giving
  // pictures_[0] "a.png" and pictures_[1] "b.png"; both point into the field's buffer and must be
  // split again whenever that is replaced.
  SplitString(MutableField(PageField::kPictures), kPictureSeparator, pictures_);
  return platform::S_OK;
}

void CProfilePageData::ComputeLine(std::span<char16_t> line) {
  if (platform::Succeeded(GetProfileName(line))) {
    return;
  }
  if (platform::LoadString(resources_, kUnknownProfileString, line) == 0) {
    line[0] = 0;
  }
}

// Reads the registry at each call, so the answer follows a change of profile without a reload. Any
// name other than "Silent" gives the normal picture.
int CProfilePageData::GetProfilePictureIndex() {
  std::array<char16_t, kActiveProfileChars> active{};
  if (platform::Failed(
          platform::RegistryGetString(platform::HKEY_CURRENT_USER, kProfilesKey, kActiveProfileValue, active))) {
    return kNormalPicture;
  }
  return platform::CompareNoCase(active.data(), kSilentProfile) == 0 ? kSilentPicture : kNormalPicture;
}

platform::HRESULT CProfilePageData::GetPicture(ImageRef* image) {
  return ParseImageText(pictures_[static_cast<std::size_t>(GetProfilePictureIndex())], image);
}

// Saves the picture of the profile active at this moment, not the pair. A picture that PICTURES
// did not supply is stored as empty text.
platform::HRESULT CProfilePageData::SaveToRegistry(platform::HKEY key) {
  RETURN_IF_FAILED(CStatusPageData::SaveToRegistry(key));
  const char16_t* picture = pictures_[static_cast<std::size_t>(GetProfilePictureIndex())];
  return platform::RegistrySetString(key, u"", kPictureNameValue, picture ? picture : u"");
}

}  // namespace home
