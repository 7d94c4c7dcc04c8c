/*
 * Checks the conversions from text to signed, unsigned and floating-point numbers. Each skips
 * leading blanks, reads as far as the text makes sense, and holds an overflowing value at the
 * limit of its type. The count of characters read tells a real 0 from text that holds no number.
 */
#include "platform/base/number_text.h"

#include <climits>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NumberTextTest, SignedParsingStopsAtTheFirstStrangerAndSaturates) {
  // The count includes blanks and sign: "  42abc" gives two blanks and two digits, so 4. Digits
  // beyond the limit are still read, hence 23 for the long row, while a lone sign counts as
  // nothing read.
  const struct {
    std::u16string_view text;
    Radix radix;
    LONG value;
    std::size_t parsed;
  } cases[] = {
      {u"  42abc", Radix::kDecimal, 42, 4},
      {u"\t-17", Radix::kDecimal, -17, 4},
      {u"+7", Radix::kDecimal, 7, 2},
      {u"2147483647", Radix::kDecimal, INT_MAX, 10},
      {u"2147483648", Radix::kDecimal, INT_MAX, 10},
      {u"-2147483648", Radix::kDecimal, INT_MIN, 11},
      {u"-2147483649", Radix::kDecimal, INT_MIN, 11},
      {u"99999999999999999999999", Radix::kDecimal, INT_MAX, 23},
      {u"", Radix::kDecimal, 0, 0},
      {u"-", Radix::kDecimal, 0, 0},
      {u"x1", Radix::kDecimal, 0, 0},
      {u"1e5", Radix::kDecimal, 1, 1},
      {u"0x1F", Radix::kHexadecimal, 31, 4},
      {u"ff", Radix::kHexadecimal, 255, 2},
      {u"0xg", Radix::kHexadecimal, 0, 1},  // a bare "0x" is the number 0
      {u"-80000000", Radix::kHexadecimal, INT_MIN, 9},
  };
  for (const auto& c : cases) {
    // Starts at a count that no row expects, so the rows with 0 show that it is written even when
    // nothing was read.
    std::size_t parsed = 99;
    EXPECT_EQ(StringToLong(c.text, c.radix, &parsed), c.value) << testing::PrintToString(std::u16string(c.text));
    EXPECT_EQ(parsed, c.parsed) << testing::PrintToString(std::u16string(c.text));
  }
}

TEST(NumberTextTest, UnsignedParsingSaturatesAndNegatesAsC) {
  // A value that is too large stops at 0xFFFFFFFF instead of losing its top bits, while a minus
  // sign wraps round, so -1 gives 0xFFFFFFFF as well.
  const struct {
    std::u16string_view text;
    Radix radix;
    DWORD value;
  } cases[] = {
      {u"#FFFFFFFF", Radix::kHexadecimal, 0},  // the caller skips the '#'
      {u"FFFFFFFF", Radix::kHexadecimal, 0xFFFFFFFF}, {u"1FFFFFFFF", Radix::kHexadecimal, 0xFFFFFFFF},
      {u"00ff8000", Radix::kHexadecimal, 0x00FF8000}, {u"4294967296", Radix::kDecimal, 0xFFFFFFFF},
      {u"-1", Radix::kDecimal, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringToUnsignedLong(c.text, c.radix), c.value) << testing::PrintToString(std::u16string(c.text));
  }
}

TEST(NumberTextTest, FloatingPointIgnoresLocaleAndSaturates) {
  // "  -0.25pt" counts two blanks, the sign and four characters, so 7. An exponent out of range is
  // still read whole and gives a signed HUGE_VAL when too large or 0 when too small.
  const struct {
    std::u16string_view text;
    double value;
    std::size_t parsed;
  } cases[] = {
      {u"8.5", 8.5, 3},
      {u"  -0.25pt", -0.25, 7},
      {u"+1.5e3", 1500.0, 6},
      // A comma is never a decimal point.
      {u"12,5", 12.0, 2},
      {u"1e999", HUGE_VAL, 5},
      {u"-1e999", -HUGE_VAL, 6},
      {u"1e-999", 0.0, 6},
      {u"abc", 0.0, 0},
      {u"", 0.0, 0},
  };
  for (const auto& c : cases) {
    std::size_t parsed = 99;
    // Exact comparison works because the finite values, such as 8.5 and -0.25, have exact binary
    // forms.
    EXPECT_EQ(StringToDouble(c.text, &parsed), c.value) << testing::PrintToString(std::u16string(c.text));
    EXPECT_EQ(parsed, c.parsed) << testing::PrintToString(std::u16string(c.text));
  }
}

}  // namespace
}  // namespace platform
