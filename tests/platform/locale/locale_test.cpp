/*
 * Checks string comparison, date and time formatting, locale queries and the user locale
 * identifier. The helpers Date, Time and Info wrap the buffer calls and return a string, with
 * "<failed>" standing for a result of 0, so that the tests can compare plain text. Formats come
 * from the locale's own pictures unless the registry overrides them, which is why the fixture
 * closes the registry store around each test.
 */
#include "platform/locale/locale.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"
#include "platform/locale/control.h"
#include "platform/locale/date_time_format.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"

namespace platform {
namespace {

constexpr std::u16string_view kOverrides = u"nls\\overrides";

class Locale : public ::testing::Test {
 protected:
  // Overrides written by one test must not reach another: the later buffer test counts 9
  // characters for the default short date, and the dd.MM.yyyy override would make it 11.
  void SetUp() override { CloseRegistryStore(); }
  void TearDown() override { CloseRegistryStore(); }
};

// Tuesday 5 March 2024, 09:05:07.
constexpr SYSTEMTIME kMorning{2024, 3, 2, 5, 9, 5, 7, 0};
// Sunday 29 December 2024, 00:30:00.
constexpr SYSTEMTIME kPastMidnight{2024, 12, 0, 29, 0, 30, 0, 0};
// Saturday 1 June 2024, 23:59:59.
constexpr SYSTEMTIME kLateEvening{2024, 6, 6, 1, 23, 59, 59, 0};

std::u16string Date(DWORD flags, const SYSTEMTIME& time, std::u16string_view picture = {}) {
  // An empty picture leaves the choice of format to the flags and the locale. The buffer has room
  // for 100 characters including the terminator.
  std::array<WCHAR, 100> buffer{};
  return GetDateFormat(LOCALE_USER_DEFAULT, flags, &time, picture, buffer) > 0 ? buffer.data() : u"<failed>";
}

std::u16string Time(DWORD flags, const SYSTEMTIME& time, std::u16string_view picture = {}) {
  std::array<WCHAR, 100> buffer{};
  return GetTimeFormat(LOCALE_USER_DEFAULT, flags, &time, picture, buffer) > 0 ? buffer.data() : u"<failed>";
}

std::u16string Info(LCTYPE type, LCID locale = LOCALE_USER_DEFAULT) {
  std::array<WCHAR, 100> buffer{};
  return GetLocaleInfo(locale, type, buffer) > 0 ? buffer.data() : u"<failed>";
}

TEST_F(Locale, ComparesWithAndWithoutCase) {
  struct Case {
    std::u16string_view first;
    std::u16string_view second;
    DWORD flags;
    int expected;
  };
  // Without flags the character codes decide, so "Form" is greater than "FORM" because 'o' (0x6F)
  // is above 'O' (0x4F). With NORM_IGNORECASE the capitals are lowered first: '_' (0x5F) is above
  // 'A' (0x41) but below 'a' (0x61), so it sorts first. If one string is the start of the other,
  // the longer is greater.
  const Case cases[] = {
      {u"Form", u"FORM", NORM_IGNORECASE, CSTR_EQUAL},
      {u"Form", u"FORM", 0, CSTR_GREATER_THAN},
      {u"Slate", u"slate", 0, CSTR_LESS_THAN},
      {u"Quartz", u"Slate", NORM_IGNORECASE, CSTR_LESS_THAN},
      {u"True", u"tru", NORM_IGNORECASE, CSTR_GREATER_THAN},
      {u"", u"", 0, CSTR_EQUAL},
      {u"\u00C9T\u00C9", u"\u00E9t\u00E9", NORM_IGNORECASE, CSTR_EQUAL},
      // Folding lowers the capitals: signs between the two alphabets sort below every folded letter.
      {u"_", u"A", NORM_IGNORECASE, CSTR_LESS_THAN},
      {u"Tab[", u"TABz", NORM_IGNORECASE, CSTR_LESS_THAN},
      {u"e", u"\u00C9", NORM_IGNORECASE, CSTR_LESS_THAN},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CompareString(LOCALE_SYSTEM_DEFAULT, test.flags, test.first, test.second), test.expected);
  }
  // The flag is refused even though the strings are equal. The 0 means failure and differs from
  // the three CSTR results.
  EXPECT_EQ(CompareString(LOCALE_INVARIANT, 0x10, u"a", u"a"), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(Locale, FormatsByTheLocalesPicturesAndByPicturesGiven) {
  struct Case {
    std::u16string got;
    std::u16string_view expected;
  };
  // Quoted text is copied as it stands, and two quotes in a row give one quote both inside and
  // outside a quoted part: H''mm becomes 9'05. An unclosed quote runs to the end of the picture.
  // TIME_NOSECONDS drops the separator along with the seconds, so HH.mm.ss gives 23.59. Half past
  // midnight is 12:30 AM on the twelve-hour clock, and letters that mean nothing in a time
  // picture, such as d, stay.
  const Case cases[] = {
      {Date(DATE_SHORTDATE, kMorning), u"3/5/2024"},
      {Date(DATE_LONGDATE, kMorning), u"Tuesday, March 05, 2024"},
      {Date(0, kPastMidnight, u"dddd"), u"Sunday"},
      {Date(0, kPastMidnight, u"ddd d MMM yy"), u"Sun 29 Dec 24"},
      {Date(0, kLateEvening, u"MMMM d"), u"June 1"},
      {Date(0, kLateEvening, u"'Day' dd/MM/yyyy 'h'"), u"Day 01/06/2024 h"},
      {Time(0, kMorning), u"9:05:07 AM"},
      {Time(TIME_NOSECONDS, kMorning), u"9:05 AM"},
      {Time(TIME_NOSECONDS, kPastMidnight, u"h:mm tt"), u"12:30 AM"},
      {Time(0, kLateEvening, u"hh:mm:ss t"), u"11:59:59 P"},
      {Time(TIME_NOSECONDS, kLateEvening, u"HH.mm.ss"), u"23.59"},
      {Time(0, kMorning, u"H 'o''clock' d"), u"9 o'clock d"},
      {Time(0, kMorning, u"H''mm 'open"), u"9'05 open"},
      // The clock's split pictures: hours and minutes, and the designator alone.
      {Time(TIME_NOSECONDS, kMorning, u"h:mm"), u"9:05"},
      {Time(TIME_NOSECONDS, kLateEvening, u"tt"), u"PM"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.got, test.expected);
  }
}

TEST_F(Locale, FollowsTheUsersFormatsInTheRegistry) {
  EXPECT_EQ(Info(LOCALE_STIMEFORMAT), u"h:mm:ss tt");
  EXPECT_EQ(Info(LOCALE_ITIME), u"0");
  EXPECT_EQ(Info(LOCALE_ITLZERO), u"0");
  EXPECT_EQ(Info(LOCALE_STIME), u":");
  EXPECT_EQ(Info(LOCALE_S1159), u"AM");
  EXPECT_EQ(Info(LOCALE_S2359), u"PM");

  ASSERT_EQ(RegistrySetString(HKEY_LOCAL_MACHINE, kOverrides, u"STFmt", u"HH.mm.ss"), S_OK);
  ASSERT_EQ(RegistrySetString(HKEY_LOCAL_MACHINE, kOverrides, u"SSDte", u"dd.MM.yyyy"), S_OK);
  EXPECT_EQ(Info(LOCALE_STIMEFORMAT), u"HH.mm.ss");
  // Just the two pictures were written. The 24-hour setting, the leading zero and the separator
  // are derived from HH.mm.ss.
  EXPECT_EQ(Info(LOCALE_ITIME), u"1");
  EXPECT_EQ(Info(LOCALE_ITLZERO), u"1");
  EXPECT_EQ(Info(LOCALE_STIME), u".");
  EXPECT_EQ(Time(TIME_NOSECONDS, kMorning), u"09.05");
  EXPECT_EQ(Date(DATE_SHORTDATE, kMorning), u"05.03.2024");
  // The invariant locale keeps its own formats.
  EXPECT_EQ(Info(LOCALE_STIMEFORMAT, LOCALE_INVARIANT), u"h:mm:ss tt");
}

TEST_F(Locale, BuffersAndArgumentsAreChecked) {
  // An empty buffer asks for the needed length, terminator included: ":" takes 2, and "AM" below
  // takes 3 and does not fit in two.
  EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STIME, {}), 2);
  std::array<WCHAR, 2> two{};
  EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_S1159, two), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  std::array<WCHAR, 3> three{};
  EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_S1159, three), 3);
  EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, 0x9999, three), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

  std::array<WCHAR, 32> buffer{};
  EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &kMorning, {}, {}), 9);
  EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, {}, buffer), 0);
  // A format flag and a picture exclude each other.
  EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &kMorning, u"d", buffer), 0);
  SYSTEMTIME bad_month = kMorning;
  bad_month.wMonth = 13;
  EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, 0, &bad_month, u"MMMM", buffer), 0);
  SYSTEMTIME bad_hour = kMorning;
  bad_hour.wHour = 24;
  EXPECT_EQ(GetTimeFormat(LOCALE_USER_DEFAULT, 0, &bad_hour, {}, buffer), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(Locale, TheUserLocaleIdentifierIsTheSimulatorsChoice) {
  EXPECT_EQ(GetUserDefaultLCID(), 0x0409u);
  SetUserDefaultLCID(0x0414);
  EXPECT_EQ(GetUserDefaultLCID(), 0x0414u);
  // The identifier is not kept in the fixture, so the test puts the first value back itself.
  SetUserDefaultLCID(0x0409);
}

}  // namespace
}  // namespace platform
