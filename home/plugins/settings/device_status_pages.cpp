// The settings pages that show the phone's own state: ring tone, background picture and battery.

#include <array>

#include "home/host/util/resource_modules.h"
#include "home/plugins/settings/settings_pages.h"
#include "home/plugins/system/background_image.h"
#include "platform/base/bounded_string.h"
#include "platform/base/message_format.h"
#include "platform/modules/resource.h"
#include "platform/power/power_status.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/file_display_name.h"
#include "platform/shell/sounds.h"

namespace home {
namespace {

// Read from kBatterySettingsKey and not from the page's own key, to become insert %1 of the
// battery's line.
constexpr char16_t kBatteryTextValue[] = u"TEXT2";
// Terminator included, so the battery's line shows at most 79 characters. The base class takes
// this as the length of the span that ComputeLine receives.
constexpr std::size_t kBatteryLineChars = 80;
constexpr platform::BYTE kFullCharge = 100;

}  // namespace

CRingtonePageData::CRingtonePageData() : CStatusPageData(kRingtonePageKind, RingtonePageFields(), kStatusLineChars) {}

// A query that fails and a sound that cannot be played end alike, in an empty line. The query is
// tested first, so `sound` is examined only once the call has filled it.
void CRingtonePageData::ComputeLine(std::span<char16_t> line) {
  platform::SNDFILEINFO sound;
  if (platform::Failed(platform::SndGetSound(platform::SND_EVENT_RINGTONELINE1, &sound)) ||
      !platform::SndIsPlayable(sound)) {
    line[0] = 0;
    return;
  }
  // The line holds as many characters as the shell keeps: the name always fits.
  static_cast<void>(platform::StringCchCopy(line, sound.szDisplayName));
}

CBackgroundPageData::CBackgroundPageData()
    : CStatusPageData(kBackgroundPageKind, BackgroundPageFields(), kStatusLineChars) {}

// The picture's name is read into a buffer of its own, because `line` receives the display name
// that the shell derives from it. No chosen picture, an empty name and a failed read all give an
// empty line.
void CBackgroundPageData::ComputeLine(std::span<char16_t> line) {
  std::array<char16_t, kBackgroundImageChars> name{};
  if (platform::Failed(GetBackgroundImageName(name)) || name[0] == 0) {
    line[0] = 0;
    return;
  }
  // A name the shell cannot show empties the line.
  static_cast<void>(platform::SHGetFileDisplayName(name.data(), line));
}

CBatteryPageData::CBatteryPageData() : CStatusPageData(kPlainPage, BatteryPageFields(), kBatteryLineChars) {}

// Stores the module handle that ComputeLine later takes its strings from, then loads the fields.
// The configured text is read once, here, while the charge is read anew for each line; a changed
// text therefore shows only after the page is loaded again.
platform::HRESULT CBatteryPageData::LoadFromRegistry(CRegistryKey* key) {
  resources_ = GetResourceModule();
  RETURN_IF_FAILED(CStatusPageData::LoadFromRegistry(key));
  if (platform::Failed(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kBatterySettingsKey, kBatteryTextValue,
                                                   configured_text_))) {
    // The text is optional: without it the page still loads, and %1 is replaced by nothing.
    configured_text_[0] = 0;
  }
  return platform::S_OK;
}

void CBatteryPageData::ComputeLine(std::span<char16_t> line) {
  platform::SYSTEM_POWER_STATUS_EX status;
  if (!platform::GetSystemPowerStatusEx(&status)) {
    line[0] = 0;
    return;
  }
  const char16_t* text = configured_text_.data();
  platform::HRESULT formatted;
  // A gauge that reads more than full is as good as none.
  if (status.BatteryLifePercent > kFullCharge) {
    const std::u16string unknown = platform::GetModuleString(resources_, kBatteryUnknownString);
    formatted = platform::FormatMessageInserts(line, platform::GetModuleString(resources_, kBatteryUnknownFormatString),
                                               nullptr, text, unknown);
  } else {
    formatted = platform::FormatMessageInserts(line, platform::GetModuleString(resources_, kBatteryFormatString),
                                               nullptr, text, static_cast<int>(status.BatteryLifePercent));
  }
  // Clears whatever a failed format may have written, so a partial text is never shown.
  if (platform::Failed(formatted)) {
    line[0] = 0;
  }
}

}  // namespace home
