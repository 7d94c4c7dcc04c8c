#include "platform/locale/locale_settings.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/base/last_error.h"
#include "platform/registry/registry_helpers.h"

namespace platform::locale {
namespace {

constexpr LCID kEnglishUnitedStates = 0x0409;
std::atomic<LCID> user_default_lcid{kEnglishUnitedStates};

constexpr std::u16string_view kTimeFormat = u"h:mm:ss tt";
constexpr std::u16string_view kShortDate = u"M/d/yyyy";
constexpr std::u16string_view kLongDate = u"dddd, MMMM dd, yyyy";
constexpr std::u16string_view kMorning = u"AM";
constexpr std::u16string_view kAfternoon = u"PM";
constexpr std::u16string_view kDefaultSeparator = u":";

// Where the user's changes to the formats live.
constexpr std::u16string_view kOverridesKey = u"nls\\overrides";
constexpr std::u16string_view kTimeFormatOverride = u"STFmt";
constexpr std::u16string_view kShortDateOverride = u"SSDte";
// A picture longer than this is not a format a user could have chosen.
constexpr std::size_t kMaxPictureChars = 80;

std::u16string Overridden(LCID locale, std::u16string_view value_name, std::u16string_view fallback) {
  if (locale == LOCALE_INVARIANT) {
    return std::u16string(fallback);
  }
  std::array<WCHAR, kMaxPictureChars + 1> buffer{};
  const DWORD saved_error = GetLastError();
  const HRESULT read = RegistryGetString(HKEY_LOCAL_MACHINE, kOverridesKey, value_name, buffer);
  SetLastError(saved_error);
  if (Failed(read) || buffer[0] == u'\0') {
    return std::u16string(fallback);
  }
  return std::u16string(buffer.data());
}

// The hour element of a time picture: its letter and how many times it repeats; quoted text skipped.
struct HourElement {
  char16_t letter = u'h';
  std::size_t repeat = 1;
  std::size_t end = 0;  // index after the element
};

std::optional<HourElement> FindHour(std::u16string_view picture) {
  bool quoted = false;
  for (std::size_t index = 0; index < picture.size(); ++index) {
    const char16_t unit = picture[index];
    if (unit == u'\'') {
      quoted = !quoted;
    } else if (!quoted && (unit == u'h' || unit == u'H')) {
      std::size_t end = index;
      while (end < picture.size() && picture[end] == unit) {
        ++end;
      }
      return HourElement{unit, end - index, end};
    }
  }
  return std::nullopt;
}

// The text between the hour and the minutes.
std::u16string Separator(std::u16string_view picture) {
  const auto hour = FindHour(picture);
  if (!hour) {
    return std::u16string(kDefaultSeparator);
  }
  const std::size_t minutes = picture.find(u'm', hour->end);
  if (minutes == std::u16string_view::npos || minutes == hour->end) {
    return std::u16string(kDefaultSeparator);
  }
  return std::u16string(picture.substr(hour->end, minutes - hour->end));
}

}  // namespace

std::optional<std::u16string> LocaleSetting(LCID locale, LCTYPE type) {
  switch (type) {
    case LOCALE_STIMEFORMAT:
      return Overridden(locale, kTimeFormatOverride, kTimeFormat);
    case LOCALE_SSHORTDATE:
      return Overridden(locale, kShortDateOverride, kShortDate);
    case LOCALE_SLONGDATE:
      return std::u16string(kLongDate);
    case LOCALE_S1159:
      return std::u16string(kMorning);
    case LOCALE_S2359:
      return std::u16string(kAfternoon);
    case LOCALE_STIME:
      return Separator(Overridden(locale, kTimeFormatOverride, kTimeFormat));
    case LOCALE_ITIME: {
      const auto hour = FindHour(Overridden(locale, kTimeFormatOverride, kTimeFormat));
      return std::u16string(hour && hour->letter == u'H' ? u"1" : u"0");
    }
    case LOCALE_ITLZERO: {
      const auto hour = FindHour(Overridden(locale, kTimeFormatOverride, kTimeFormat));
      return std::u16string(hour && hour->repeat >= 2 ? u"1" : u"0");
    }
    default:
      return std::nullopt;
  }
}

int ReturnText(std::u16string_view text, std::span<WCHAR> buffer) {
  const std::size_t needed = text.size() + 1;
  if (buffer.empty()) {
    return static_cast<int>(needed);
  }
  if (buffer.size() < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(text.begin(), text.end(), buffer.begin());
  buffer[text.size()] = u'\0';
  return static_cast<int>(needed);
}

}  // namespace platform::locale

namespace platform {

LCID GetUserDefaultLCID() {
  return locale::user_default_lcid.load(std::memory_order_relaxed);
}

void SetUserDefaultLCID(LCID locale) {
  locale::user_default_lcid.store(locale, std::memory_order_relaxed);
}

int GetLocaleInfo(LCID locale, LCTYPE type, std::span<WCHAR> buffer) {
  const std::optional<std::u16string> setting = locale::LocaleSetting(locale, type);
  if (!setting) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return locale::ReturnText(*setting, buffer);
}

}  // namespace platform
