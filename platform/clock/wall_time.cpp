/*
 * Turns counts of 100-nanosecond ticks since 1601-01-01 into calendar dates and file times, and
 * back. The public calls take such a count from the clock or join it from a FILETIME, split off
 * the whole days for the calendar arithmetic and divide the rest into the time of day. Nothing is
 * kept here: the time and the bias come from TheClock() at each call.
 */
#include "platform/clock/wall_time.h"

#include <cstdint>

#include "platform/base/last_error.h"
#include "platform/clock/clock_source.h"

namespace platform {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;
constexpr int kDaysPerWeek = 7;
// 1601-01-01 was a Monday.
constexpr int kWeekdayOfDayZero = 1;

std::uint64_t Join(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

FILETIME Split(std::uint64_t ticks) {
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

// 1601-01-01 counted in days from 0000-03-01, where the calendar's eras start.
constexpr std::int64_t kDayZero = 584'694;

// Days since 1601-01-01 of a date of the proleptic Gregorian calendar, and back; eras of 400 years.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February count as the end of the year before, so that a leap day falls last and
  // shifts no other month. 1601-01-01 becomes year 1600, era 4, day 306 of the era: 4 * 146097 +
  // 306 - 584694 = 0.
  const int shifted_year = month <= 2 ? year - 1 : year;
  const int era = shifted_year / 400;
  const int year_of_era = shifted_year - era * 400;
  // Five months from March hold 153 days, so (153 * m + 2) / 5 gives the days before month m: 0
  // for March, 31 for April, 61 for May.
  const int day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return std::int64_t{era} * 146'097 + day_of_era - kDayZero;
}

struct CivilDate {
  int year;
  int month;
  int day;
};

CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t shifted = days + kDayZero;
  const std::int64_t era = shifted / 146'097;
  const auto day_of_era = static_cast<int>(shifted - era * 146'097);
  // Takes the leap days out before dividing by 365. Day 1460 is the leap day that ends the era's
  // fourth year: (1460 - 1) / 365 gives 3, where 1460 / 365 would already give 4.
  const int year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
  const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int month_index = (5 * day_of_year + 2) / 153;
  const int day = day_of_year - (153 * month_index + 2) / 5 + 1;
  const int month = month_index < 10 ? month_index + 3 : month_index - 9;
  const int year = static_cast<int>(era) * 400 + year_of_era + (month <= 2 ? 1 : 0);
  return CivilDate{year, month, day};
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The month must be checked before DaysInMonth, which indexes its table with it. The WORD fields
// are unsigned, so the time of day needs upper bounds only.
bool IsValid(const SYSTEMTIME& time) {
  return time.wYear >= kFirstYear && time.wYear <= kLastYear && time.wMonth >= 1 && time.wMonth <= 12 &&
         time.wDay >= 1 && time.wDay <= DaysInMonth(time.wYear, time.wMonth) && time.wHour < 24 && time.wMinute < 60 &&
         time.wSecond < 60 && time.wMilliseconds < 1000;
}

// One tick before the day after 30827-12-31 begins.
std::uint64_t LastTick() {
  return static_cast<std::uint64_t>(DaysFromCivil(kLastYear, 12, 31) + 1) * kTicksPerDay - 1;
}

SYSTEMTIME ToSystemTime(std::uint64_t ticks) {
  const auto days = static_cast<std::int64_t>(ticks / kTicksPerDay);
  auto rest = static_cast<std::int64_t>(ticks % kTicksPerDay);
  const CivilDate date = CivilFromDays(days);
  SYSTEMTIME time;
  time.wYear = static_cast<WORD>(date.year);
  time.wMonth = static_cast<WORD>(date.month);
  time.wDay = static_cast<WORD>(date.day);
  // Day 0 gives 1, a Monday; day 6 gives 7 % 7 = 0, a Sunday.
  time.wDayOfWeek = static_cast<WORD>((days + kWeekdayOfDayZero) % kDaysPerWeek);
  time.wHour = static_cast<WORD>(rest / kTicksPerHour);
  rest %= kTicksPerHour;
  time.wMinute = static_cast<WORD>(rest / kTicksPerMinute);
  rest %= kTicksPerMinute;
  time.wSecond = static_cast<WORD>(rest / kTicksPerSecond);
  rest %= kTicksPerSecond;
  // What is left below a millisecond is dropped, so a file time converted to a SYSTEMTIME and back
  // can come out smaller.
  time.wMilliseconds = static_cast<WORD>(rest / kTicksPerMillisecond);
  return time;
}

std::uint64_t LocalWallTime() {
  // At UTC+1 the bias is -60, so subtracting it moves local time one hour ahead.
  const std::int64_t bias = std::int64_t{TheClock().TimeZoneBias()} * kTicksPerMinute;
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(TheClock().WallTime()) - bias);
}

}  // namespace

void GetSystemTime(SYSTEMTIME* universal) {
  if (universal) {
    *universal = ToSystemTime(TheClock().WallTime());
  }
}

void GetLocalTime(SYSTEMTIME* local) {
  if (local) {
    *local = ToSystemTime(LocalWallTime());
  }
}

void GetSystemTimeAsFileTime(FILETIME* universal) {
  if (universal) {
    *universal = Split(TheClock().WallTime());
  }
}

bool SystemTimeToFileTime(const SYSTEMTIME* system_time, FILETIME* file_time) {
  if (!system_time || !file_time || !IsValid(*system_time)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const SYSTEMTIME& time = *system_time;
  // IsValid has capped the year at kLastYear, which keeps this sum just within a signed 64-bit
  // value.
  const std::int64_t ticks = DaysFromCivil(time.wYear, time.wMonth, time.wDay) * kTicksPerDay +
                             time.wHour * kTicksPerHour + time.wMinute * kTicksPerMinute +
                             time.wSecond * kTicksPerSecond + time.wMilliseconds * kTicksPerMillisecond;
  *file_time = Split(static_cast<std::uint64_t>(ticks));
  return true;
}

bool FileTimeToSystemTime(const FILETIME* file_time, SYSTEMTIME* system_time) {
  // The null checks come first because Join reads through the pointer.
  if (!file_time || !system_time || Join(*file_time) > LastTick()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  *system_time = ToSystemTime(Join(*file_time));
  return true;
}

bool FileTimeToLocalFileTime(const FILETIME* universal, FILETIME* local) {
  if (!universal || !local) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const std::int64_t bias = std::int64_t{TheClock().TimeZoneBias()} * kTicksPerMinute;
  const std::int64_t shifted = static_cast<std::int64_t>(Join(*universal)) - bias;
  // 00:30 on 1601-01-01 with a bias of 60 gives minus 30 minutes, which as an unsigned count would
  // be a date far in the future.
  if (shifted < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  *local = Split(static_cast<std::uint64_t>(shifted));
  return true;
}

}  // namespace platform
