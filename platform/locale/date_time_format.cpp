#include "platform/locale/date_time_format.h"

#include "platform/base/last_error.h"
#include "platform/locale/locale_settings.h"
#include "platform/locale/picture_format.h"

namespace platform {
namespace {

constexpr WORD kLastMonth = 12;
constexpr WORD kLastDay = 31;
constexpr WORD kLastDayOfWeek = 6;
constexpr WORD kLastHour = 23;
constexpr WORD kLastMinute = 59;
constexpr WORD kLastSecond = 59;

bool DateInRange(const SYSTEMTIME& time) {
  return time.wMonth >= 1 && time.wMonth <= kLastMonth && time.wDay >= 1 && time.wDay <= kLastDay &&
         time.wDayOfWeek <= kLastDayOfWeek;
}

bool TimeInRange(const SYSTEMTIME& time) {
  return time.wHour <= kLastHour && time.wMinute <= kLastMinute && time.wSecond <= kLastSecond;
}

int Refuse() {
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

}  // namespace

int GetDateFormat(LCID locale, DWORD flags, const SYSTEMTIME* time, std::u16string_view picture,
                  std::span<WCHAR> buffer) {
  constexpr DWORD kKnownFlags = DATE_SHORTDATE | DATE_LONGDATE;
  if (!time || !DateInRange(*time) || (flags & ~kKnownFlags) != 0 || flags == kKnownFlags ||
      (!picture.empty() && flags != 0)) {
    return Refuse();
  }
  std::u16string own_picture;
  if (picture.empty()) {
    own_picture = *locale::LocaleSetting(locale, (flags & DATE_LONGDATE) ? LOCALE_SLONGDATE : LOCALE_SSHORTDATE);
    picture = own_picture;
  }
  const std::u16string text = locale::FormatPicture(picture, locale::PictureKind::kDate, *time, {}, false);
  return locale::ReturnText(text, buffer);
}

int GetTimeFormat(LCID locale, DWORD flags, const SYSTEMTIME* time, std::u16string_view picture,
                  std::span<WCHAR> buffer) {
  if (!time || !TimeInRange(*time) || (flags & ~TIME_NOSECONDS) != 0) {
    return Refuse();
  }
  std::u16string own_picture;
  if (picture.empty()) {
    own_picture = *locale::LocaleSetting(locale, LOCALE_STIMEFORMAT);
    picture = own_picture;
  }
  const locale::TimeDesignators designators{*locale::LocaleSetting(locale, LOCALE_S1159),
                                            *locale::LocaleSetting(locale, LOCALE_S2359)};
  const std::u16string text =
      locale::FormatPicture(picture, locale::PictureKind::kTime, *time, designators, (flags & TIME_NOSECONDS) != 0);
  return locale::ReturnText(text, buffer);
}

}  // namespace platform
