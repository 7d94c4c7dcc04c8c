/*
 * Converts between calendar fields and variant time by way of a whole day number counted from 1
 * January 1970. One direction validates the fields, counts the days and adds the time of day as a
 * fraction. The other splits the number, rounds the fraction to seconds and turns the day back
 * into a date. Both write their output only on success and report failure through Refuse.
 */
#include "platform/base/variant_time.h"

#include <cmath>
#include <cstdint>

#include "platform/base/last_error.h"

namespace platform {
namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
constexpr std::int64_t kSecondsPerDay = std::int64_t{kHoursPerDay} * kSecondsPerHour;
constexpr int kDaysPerWeek = 7;
// Day numbers count from 1 January 1970; variant time from 30 December 1899.
constexpr std::int64_t kVariantEpochOffset = 25569;
// 1 January 1970 was a Thursday.
constexpr std::int64_t kWeekdayOfDayZero = 4;
// The civil-calendar arithmetic runs in eras of 400 years that start on 1 March.
constexpr std::int64_t kDaysPerEra = 146097;
constexpr std::int64_t kYearsPerEra = 400;
constexpr std::int64_t kDaysFromEraStartTo1970 = 719468;

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1 January 1970 to the given proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // January and February count as the end of the previous year, which puts the leap day last. 1
  // January 1970 thus becomes year 1969, era 4, year 369 of the era, and comes out as day 0.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so a negative year is shifted first to round down: -1 gives
  // era -1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - (kYearsPerEra - 1)) / kYearsPerEra;
  const auto year_of_era = static_cast<unsigned>(year - era * kYearsPerEra);
  const unsigned month_from_march = month > 2 ? month - 3 : month + 9;
  // Five months from March on take 153 days, and the formula gives the days before a month: 0 for
  // March, 31 for April, 61 for May.
  const unsigned day_of_year = (153 * month_from_march + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * kDaysPerEra + day_of_era - kDaysFromEraStartTo1970;
}

struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// The inverse of DaysFromCivil, with the same eras and years that start in March.
CivilDate CivilFromDays(std::int64_t days) {
  days += kDaysFromEraStartTo1970;
  const std::int64_t era = (days >= 0 ? days : days - (kDaysPerEra - 1)) / kDaysPerEra;
  const auto day_of_era = static_cast<unsigned>(days - era * kDaysPerEra);
  // Takes the leap days out before dividing by 365. Day 1460 of an era is the leap day that ends
  // its fourth year: (1460 - 1) / 365 gives 3, where 1460 / 365 would give 4.
  const unsigned year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Inverts the month formula: day 30 gives 0, still March, and day 31 gives 1, April.
  const unsigned month_from_march = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
  const unsigned month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
  const std::int64_t year = static_cast<std::int64_t>(year_of_era) + era * kYearsPerEra + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

// Just outside the first and last representable days.
constexpr double kEarliestDate = static_cast<double>(DaysFromCivil(kFirstYear, 1, 1) + kVariantEpochOffset) - 1.0;
// An exclusive bound one day past the last midnight, so that each time of day on 31 December 9999
// still fits below it.
constexpr double kLatestDate =
    static_cast<double>(DaysFromCivil(kLastYear, kMonthsPerYear, 31) + kVariantEpochOffset) + 1.0;

// The order matters: the month is checked before DaysInMonth uses it as an index.
bool IsValid(const SYSTEMTIME& time) {
  return time.wYear >= kFirstYear && time.wYear <= kLastYear && time.wMonth >= 1 && time.wMonth <= kMonthsPerYear &&
         time.wDay >= 1 && time.wDay <= DaysInMonth(time.wYear, time.wMonth) && time.wHour < kHoursPerDay &&
         time.wMinute < kMinutesPerHour && time.wSecond < kSecondsPerMinute;
}

bool Refuse() {
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

}  // namespace

bool SystemTimeToVariantTime(const SYSTEMTIME& time, DATE* date) {
  if (!date || !IsValid(time)) {
    return Refuse();
  }
  const std::int64_t day = DaysFromCivil(time.wYear, time.wMonth, time.wDay) + kVariantEpochOffset;
  const std::int64_t seconds =
      std::int64_t{time.wHour} * kSecondsPerHour + std::int64_t{time.wMinute} * kSecondsPerMinute + time.wSecond;
  const double fraction = static_cast<double>(seconds) / static_cast<double>(kSecondsPerDay);
  // Before the epoch the whole part counts back while the time of day still counts forward.
  *date = day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
  return true;
}

bool VariantTimeToSystemTime(DATE date, SYSTEMTIME* time) {
  // Written so that a NaN, which compares false with everything, is refused too.
  const bool representable = date > kEarliestDate && date < kLatestDate;
  // Has to come before the cast below, because converting a double that does not fit the integer
  // type is undefined.
  if (!time || !representable) {
    return Refuse();
  }
  // Truncates toward zero, so the distance to `date` is the time of day on both sides of the
  // epoch: -1.25 splits into day -1 and 21600 seconds. Values between -1 and 0 fall on day 0, so
  // -0.25 is 06:00 on 30 December 1899.
  const double whole = std::trunc(date);
  std::int64_t day = static_cast<std::int64_t>(whole);
  auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(date - whole) * static_cast<double>(kSecondsPerDay)));
  // For example, 1.999999 is 86399.9 seconds into day 1 and rounds to 86400, which becomes day 2
  // at 00:00:00.
  if (seconds >= kSecondsPerDay) {
    // Rounding reached the next midnight, which is the next day on either side of the epoch.
    seconds -= kSecondsPerDay;
    ++day;
  }
  const std::int64_t unix_day = day - kVariantEpochOffset;
  const CivilDate civil = CivilFromDays(unix_day);
  // Still needed after the range test, because rounding up late on 31 December 9999 leads into
  // year 10000.
  if (civil.year < kFirstYear || civil.year > kLastYear) {
    return Refuse();
  }
  // The remainder takes the sign of the dividend, so 7 is added before the second one. Day -5
  // gives -1 and then 6, a Saturday.
  const std::int64_t weekday = ((unix_day + kWeekdayOfDayZero) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek;
  *time = SYSTEMTIME{
      .wYear = static_cast<WORD>(civil.year),
      .wMonth = static_cast<WORD>(civil.month),
      .wDayOfWeek = static_cast<WORD>(weekday),
      .wDay = static_cast<WORD>(civil.day),
      .wHour = static_cast<WORD>(seconds / kSecondsPerHour),
      .wMinute = static_cast<WORD>(seconds % kSecondsPerHour / kSecondsPerMinute),
      .wSecond = static_cast<WORD>(seconds % kSecondsPerMinute),
      .wMilliseconds = 0,
  };
  return true;
}

}  // namespace platform
