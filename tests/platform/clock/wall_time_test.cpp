/*
 * Checks the conversion between calendar fields and 100-nanosecond file times, and the clock that
 * tests can steer. The fixture selects the manual clock with no time zone bias, after which a test
 * sets the wall time and tick count and moves both with AdvanceClock. Refused calls are checked
 * through the last error, which is reset first so that an old code cannot pass for a new one.
 */
#include "platform/clock/wall_time.h"

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/clock/control.h"
#include "platform/clock/tick_count.h"

namespace platform {
namespace {

SYSTEMTIME Date(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0,
                WORD millisecond = 0) {
  SYSTEMTIME time;
  time.wYear = year;
  time.wMonth = month;
  time.wDay = day;
  time.wHour = hour;
  time.wMinute = minute;
  time.wSecond = second;
  time.wMilliseconds = millisecond;
  return time;
}

// Widens the high half before shifting; a 32-bit value cannot be shifted by 32.
std::uint64_t Ticks(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

class WallTimeTest : public ::testing::Test {
 protected:
  // Other tests here change the bias and the choice of clock, so both are set again before each
  // test.
  void SetUp() override {
    SelectManualClock();
    SetTimeZoneBias(0);
  }
};

TEST_F(WallTimeTest, ConvertsKnownDatesBothWays) {
  struct Case {
    SYSTEMTIME time;
    std::uint64_t ticks;
    WORD day_of_week;
  };
  // File times count from 1 January 1601. The 1970 row is 11,644,473,600 seconds later, times
  // 10,000,000 ticks per second. The last row is the final millisecond of the supported range.
  const Case cases[] = {
      {Date(1601, 1, 1), 0, 1},
      {Date(1970, 1, 1), 116'444'736'000'000'000ull, 4},
      {Date(2000, 2, 29, 23, 59, 59, 999), 125'963'423'999'990'000ull, 2},
      {Date(2024, 3, 1, 12, 30), 133'537'698'000'000'000ull, 5},
      {Date(30827, 12, 31, 23, 59, 59, 999), 0x7FFF'35F4'F06C'58F0ull, 5},
  };
  for (const Case& c : cases) {
    FILETIME file_time;
    ASSERT_TRUE(SystemTimeToFileTime(&c.time, &file_time)) << c.time.wYear;
    EXPECT_EQ(Ticks(file_time), c.ticks) << c.time.wYear;
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&file_time, &back));
    EXPECT_EQ(back.wYear, c.time.wYear);
    EXPECT_EQ(back.wMonth, c.time.wMonth);
    EXPECT_EQ(back.wDay, c.time.wDay);
    EXPECT_EQ(back.wHour, c.time.wHour);
    EXPECT_EQ(back.wMinute, c.time.wMinute);
    EXPECT_EQ(back.wMilliseconds, c.time.wMilliseconds);
    EXPECT_EQ(back.wDayOfWeek, c.day_of_week) << c.time.wYear;
  }
}

TEST_F(WallTimeTest, RefusesTimesThatDoNotExist) {
  // The first two rows lie just outside the range of years. 1900 is no leap year, since a century
  // must divide by 400, which is why 29 February 2000 converts above.
  const SYSTEMTIME bad[] = {
      Date(1600, 12, 31),      Date(30828, 1, 1),
      Date(2023, 2, 29),       Date(1900, 2, 29),
      Date(2024, 13, 1),       Date(2024, 4, 31),
      Date(2024, 1, 0),        Date(2024, 1, 1, 24),
      Date(2024, 1, 1, 0, 60), Date(2024, 1, 1, 0, 0, 0, 1000),
  };
  for (const SYSTEMTIME& time : bad) {
    FILETIME file_time;
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(SystemTimeToFileTime(&time, &file_time)) << time.wYear << "-" << time.wMonth << "-" << time.wDay;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  // The fields are low half, then high half. This is about 26 seconds after the last millisecond
  // of 30827, so it falls in the refused year 30828.
  const FILETIME too_late{0xFFFFFFFF, 0x7FFF35F4};
  SYSTEMTIME out;
  EXPECT_FALSE(FileTimeToSystemTime(&too_late, &out));
}

TEST_F(WallTimeTest, WallTimeAndTickCountFollowTheManualClock) {
  ASSERT_TRUE(SetWallTime(Date(2024, 12, 31, 23, 59, 59, 500)));
  SetTickCount(0xFFFFFF00u);
  SetTimeZoneBias(-60);  // one hour ahead of universal time

  // The 0x100 brings the tick count to zero and 500 remain. The wall clock moves by the same 756
  // ms, from 23:59:59.500 to 00:00:00.256 in the next year.
  ASSERT_TRUE(AdvanceClock(0x100 + 500));
  EXPECT_EQ(GetTickCount(), 500u) << "the tick count wraps";
  SYSTEMTIME universal;
  GetSystemTime(&universal);
  EXPECT_EQ(universal.wYear, 2025);
  EXPECT_EQ(universal.wMonth, 1);
  EXPECT_EQ(universal.wDay, 1);
  EXPECT_EQ(universal.wSecond, 0);
  EXPECT_EQ(universal.wMilliseconds, 256);
  SYSTEMTIME local;
  GetLocalTime(&local);
  EXPECT_EQ(local.wHour, 1);
  EXPECT_EQ(local.wDay, 1);

  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  FILETIME local_now;
  ASSERT_TRUE(FileTimeToLocalFileTime(&now, &local_now));
  // The bias is subtracted from universal time, so -60 minutes adds an hour: 3600 seconds of
  // 10,000,000 ticks.
  EXPECT_EQ(Ticks(local_now) - Ticks(now), 36'000'000'000ull);
}

TEST_F(WallTimeTest, AdvanceNeedsTheManualClock) {
  SelectRealClock();
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(AdvanceClock(1));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FUNCTION);
  SelectManualClock();
  const DWORD before = GetTickCount();
  EXPECT_TRUE(AdvanceClock(250));
  // Unsigned subtraction gives the right distance even if the count wraps in between.
  EXPECT_EQ(GetTickCount() - before, 250u);
}

}  // namespace
}  // namespace platform
