#include "home/plugins/appointments/calendar_dates.h"

#include <cmath>

#include "platform/base/last_error.h"
#include "platform/clock/wall_time.h"
#include "platform/locale/date_time_format.h"

namespace home {
namespace {

constexpr unsigned long kYearFactor = 10000;
constexpr unsigned long kMonthFactor = 100;

platform::HRESULT ToSystemTime(platform::DATE time, platform::SYSTEMTIME* system) {
  return platform::VariantTimeToSystemTime(time, system) ? platform::S_OK : platform::E_INVALIDARG;
}

platform::HRESULT LocaleResult(int written) {
  return written > 0 ? platform::S_OK : platform::HRESULT_FROM_WIN32(platform::GetLastError());
}

}  // namespace

platform::HRESULT GetCalendarNow(CalendarNow* now) {
  platform::SYSTEMTIME local;
  platform::GetLocalTime(&local);
  platform::DATE time = 0;
  if (!platform::SystemTimeToVariantTime(local, &time)) {
    return platform::E_FAIL;
  }
  now->now = time;
  now->today = DayOf(time);
  return platform::S_OK;
}

platform::DATE DayOf(platform::DATE time) {
  return std::floor(time);
}

bool SpansDays(bool all_day, platform::DATE start, platform::DATE end) {
  if (all_day) {
    return end - start > 1.0;
  }
  return DayOf(start) != DayOf(end);
}

platform::HRESULT FormatShortDate(platform::DATE time, std::span<char16_t> buffer) {
  platform::SYSTEMTIME system;
  RETURN_IF_FAILED(ToSystemTime(time, &system));
  return LocaleResult(
      platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, platform::DATE_SHORTDATE, &system, {}, buffer));
}

platform::HRESULT FormatShortTime(platform::DATE time, std::span<char16_t> buffer) {
  platform::SYSTEMTIME system;
  RETURN_IF_FAILED(ToSystemTime(time, &system));
  return LocaleResult(
      platform::GetTimeFormat(platform::LOCALE_USER_DEFAULT, platform::TIME_NOSECONDS, &system, {}, buffer));
}

unsigned long DateNumber(platform::DATE time) {
  platform::SYSTEMTIME system;
  if (platform::Failed(ToSystemTime(time, &system))) {
    return 0;
  }
  return system.wYear * kYearFactor + system.wMonth * kMonthFactor + system.wDay;
}

}  // namespace home
