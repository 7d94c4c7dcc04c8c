/*
 * Checks the conversion between calendar fields and the DATE number, whose whole part counts days
 * from 30 December 1899 and whose fraction is the time of day. Known pairs fix the scale, round
 * trips check precision to the second, and the remaining tests cover rounding across midnight and
 * the limits of the range.
 */
#include "platform/base/variant_time.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"

namespace platform {
namespace {

SYSTEMTIME Time(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0) {
  return SYSTEMTIME{.wYear = year, .wMonth = month, .wDay = day, .wHour = hour, .wMinute = minute, .wSecond = second};
}

// Leaves out the weekday, which Time does not set and the table checks by itself, and the
// milliseconds.
bool SameMoment(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
         a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

// In -2.75 the whole part -2 gives 28 December and the fraction 0.75 gives 18:00. Treating it as a
// plain offset of 2.75 days back would give 27 December, 06:00.
TEST(VariantTimeTest, KnownDatesBothWays) {
  const struct {
    SYSTEMTIME time;
    DATE date;
    WORD day_of_week;
  } cases[] = {
      {Time(1899, 12, 30), 0.0, 6},
      {Time(1899, 12, 29, 6), -1.25, 5},  // before the epoch the time of day still
                                          // counts forward
      {Time(1899, 12, 28, 18), -2.75, 4},
      {Time(1900, 1, 1), 2.0, 1},
      {Time(1900, 3, 1), 61.0, 4},
      {Time(2000, 2, 29, 12), 36585.5, 2},
      {Time(2009, 6, 15, 18), 39979.75, 1},
      {Time(100, 1, 1), -657434.0, 5},
      {Time(9999, 12, 31), 2958465.0, 5},
  };
  for (const auto& c : cases) {
    // Starts away from every expected value, so the 0.0 row proves that the call wrote its result.
    DATE date = 99.0;
    ASSERT_TRUE(SystemTimeToVariantTime(c.time, &date)) << c.date;
    EXPECT_DOUBLE_EQ(date, c.date);
    SYSTEMTIME back{};
    ASSERT_TRUE(VariantTimeToSystemTime(c.date, &back)) << c.date;
    EXPECT_TRUE(SameMoment(back, c.time)) << c.date;
    EXPECT_EQ(back.wDayOfWeek, c.day_of_week) << c.date;
  }
}

// A second is 1/86400 of a day and has no exact binary fraction, so the way back must round;
// cutting off could lose a second.
TEST(VariantTimeTest, EverySecondStepRoundTripsAcrossTheCenturies) {
  const SYSTEMTIME samples[] = {Time(100, 2, 28, 23, 59, 59),  Time(1600, 2, 29, 0, 0, 1),
                                Time(1899, 12, 30, 0, 0, 1),   Time(1899, 12, 29, 23, 59, 59),
                                Time(1970, 1, 1, 12, 34, 56),  Time(2038, 1, 19, 3, 14, 8),
                                Time(9999, 12, 31, 23, 59, 59)};
  for (const auto& sample : samples) {
    DATE date = 0.0;
    ASSERT_TRUE(SystemTimeToVariantTime(sample, &date));
    SYSTEMTIME back{};
    ASSERT_TRUE(VariantTimeToSystemTime(date, &back));
    EXPECT_TRUE(SameMoment(back, sample)) << sample.wYear << "-" << sample.wMonth << "-" << sample.wDay;
  }
}

TEST(VariantTimeTest, RoundsToTheNearestSecondIntoTheNextDay) {
  constexpr double kHalfSecond = 0.5 / 86400.0;
  SYSTEMTIME time{};
  // A quarter of a second before midnight rounds up, and the carry has to reach the date.
  ASSERT_TRUE(VariantTimeToSystemTime(1.0 - kHalfSecond / 2, &time));
  EXPECT_TRUE(SameMoment(time, Time(1899, 12, 31)));
  // The value is close to -2.0, yet it means late on day -1, so rounding up leads to day 0 and not
  // to day -2.
  ASSERT_TRUE(VariantTimeToSystemTime(-1.0 - (1.0 - kHalfSecond / 2), &time));  // 29 Dec, 23:59:59.75
  EXPECT_TRUE(SameMoment(time, Time(1899, 12, 30)));
}

TEST(VariantTimeTest, RefusesImpossibleFieldsAndValues) {
  const SYSTEMTIME bad_times[] = {Time(2009, 2, 29),    Time(2000, 13, 1),       Time(2000, 1, 0),
                                  Time(2000, 1, 1, 24), Time(2000, 1, 1, 0, 60), Time(2000, 1, 1, 0, 0, 60),
                                  Time(99, 12, 31),     Time(10000, 1, 1)};
  for (const auto& bad : bad_times) {
    DATE date = 0.0;
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(SystemTimeToVariantTime(bad, &date)) << bad.wYear << "-" << bad.wMonth << "-" << bad.wDay;
    EXPECT_NE(GetLastError(), ERROR_SUCCESS);
  }
  SYSTEMTIME time{};
  // One day past 31 December 9999; the next value is one day before 1 January 100. NaN compares
  // false with both limits, so it needs a check that does not rely on being outside them.
  EXPECT_FALSE(VariantTimeToSystemTime(2958466.0, &time));
  EXPECT_FALSE(VariantTimeToSystemTime(-657435.0, &time));
  EXPECT_FALSE(VariantTimeToSystemTime(std::nan(""), &time));
}

}  // namespace
}  // namespace platform
