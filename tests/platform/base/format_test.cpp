/*
 * Runs tables of formats through the two bounded formatters, the printf-style one and the one with
 * numbered inserts. Arguments travel as typed FormatArg values, so a missing argument or one of
 * the wrong kind can be refused. A malformed format leaves an empty destination, while a result
 * that is merely too long is cut to fit and reported.
 */
#include "platform/base/format.h"

#include <array>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/message_format.h"

namespace platform {
namespace {

// One table row, used for both formatters. In the tables of refused formats the expected text is
// left empty.
struct FormatCase {
  std::u16string_view format;
  std::vector<FormatArg> arguments;
  std::u16string_view expected;
};

// Returns the text up to the first terminator and passes the result code out through the pointer.
// Rows must stay below 128 characters or they would be cut.
std::u16string Format(const FormatCase& c, HRESULT* result) {
  std::array<char16_t, 128> buffer{};
  *result = StringCchVPrintf(buffer, c.format, c.arguments);
  return buffer.data();
}

TEST(FormatTest, Conversions) {
  // The conversion decides how the bits are read, not the argument's type: this value prints as
  // ffffffff under %x and as -1 under %d.
  const DWORD all_ones = 0xFFFFFFFF;
  // The sign counts towards the width, so %05d turns -42 into -0042. A precision switches off zero
  // padding, so %08.3d pads 005 with blanks. Exact ties round to the even digit: 2.5 becomes 2 and
  // 0.25 becomes 0.2.
  const FormatCase cases[] = {
      {u"%s\\%s_%u", {u"UIAL", std::u16string_view(u"Item"), 3u}, u"UIAL\\Item_3"},
      {u"_%dx%d.cpr", {240, 320}, u"_240x320.cpr"},
      {u"%d%s%02d%s%02d", {1, u":", 5, u":", 9}, u"1:05:09"},
      {u"FPS: %u.%01u", {59u, 0u}, u"FPS: 59.0"},
      {u"-d%lu -o%#x", {20240131ul, 0x1Fu}, u"-d20240131 -o0x1f"},
      {u"%#x|%#X|%x", {0u, 255u, all_ones}, u"0|0XFF|ffffffff"},
      {u"%d|%u", {all_ones, -1}, u"-1|4294967295"},  // converted as C converts
      {u"%d", {INT_MIN}, u"-2147483648"},
      {u"%lld|%I64u", {-9000000000LL, 9000000000ULL}, u"-9000000000|9000000000"},
      {u"%hd", {65535}, u"-1"},
      {u"%05d|%-5d|%5d|%+d|% d", {-42, 7, 7, 7, 7}, u"-0042|7    |    7|+7| 7"},
      {u"%.3d|%.0d|%08.3d", {5, 0, 5}, u"005||     005"},
      {u"%f", {1.0}, u"1.000000"},
      {u"%.2f|%.0f|%#.0f", {3.14159, 2.5, 2.0}, u"3.14|2|2."},
      {u"%08.2f|%-7.1f|", {-3.5, 0.25}, u"-0003.50|0.2    |"},
      {u"%f", {1e20}, u"100000000000000000000.000000"},
      {u"%c%c", {u'O', 0x4B}, u"OK"},
      {u"%.3s|%6s|%-3s|", {u"Lumen", u"ab", u"c"}, u"Lum|    ab|c  |"},
      {u"%s", {static_cast<const char16_t*>(nullptr)}, u"(null)"},
      {u"100%%", {}, u"100%"},
      {u"%s", {u"\U0001F4F7"}, u"\U0001F4F7"},
  };
  for (const auto& c : cases) {
    HRESULT result = E_FAIL;
    EXPECT_EQ(Format(c, &result), c.expected) << testing::PrintToString(std::u16string(c.format));
    EXPECT_EQ(result, S_OK);
  }
}

TEST(FormatTest, RefusedFormatsLeaveTheDestinationEmpty) {
  // The row "ends in %" has good text before its fault, so an empty result there means that
  // nothing already produced is kept.
  const FormatCase cases[] = {
      {u"%d", {}, u""},                                                    // missing argument
      {u"%s", {5}, u""},                                                   // wrong kind
      {u"%d", {u"5"}, u""},    {u"%f", {5}, u""},      {u"%q", {5}, u""},  // unknown conversion
      {u"ends in %", {}, u""}, {u"%.99f", {1.0}, u""},                     // beyond the decimals a double has
  };
  for (const auto& c : cases) {
    HRESULT result = S_OK;
    EXPECT_EQ(Format(c, &result), u"") << testing::PrintToString(std::u16string(c.format));
    EXPECT_EQ(result, STRSAFE_E_INVALID_PARAMETER);
  }
}

TEST(FormatTest, OverlongResultIsCutToTheBound) {
  std::array<char16_t, 8> buffer{};
  // Seven characters fit beside the terminator: "Monday" and the blank after it.
  EXPECT_EQ(StringCchPrintf(buffer, u"%s - %s", u"Monday", u"Tuesday"), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string_view(buffer.data()), u"Monday ");
  // A huge width costs nothing once the destination is full.
  EXPECT_EQ(StringCchPrintf(buffer, u"%999999999d", 1), STRSAFE_E_INSUFFICIENT_BUFFER);
  // The padding comes before the digit, so seven blanks fill the buffer and the 1 is cut off.
  EXPECT_EQ(std::u16string_view(buffer.data()), u"       ");
}

TEST(MessageFormatTest, NumberedInserts) {
  // Inserts may be reordered or repeated, and an optional printf format stands between exclamation
  // marks, so %1!02d! prints 5 as 05. All digits after the percent sign are read together: %10 is
  // the tenth insert, not the first followed by a zero.
  const FormatCase cases[] = {
      {u"%1 of %2", {3, 7}, u"3 of 7"},
      {u"%2 / %1", {3, 7}, u"7 / 3"},
      {u"%1 (%2)", {u"Inbox", 12u}, u"Inbox (12)"},
      {u"%1%1", {u"ab"}, u"abab"},
      {u"%1!02d!:%2!s!", {5, u"x"}, u"05:x"},
      {u"%1!.1f! %%", {2.25}, u"2.2 %"},
      {u"%10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, u"10"},
  };
  for (const auto& c : cases) {
    std::array<char16_t, 64> buffer{};
    std::size_t length = 0;
    EXPECT_EQ(FormatMessageInsertsV(buffer, c.format, c.arguments, &length), S_OK);
    EXPECT_EQ(std::u16string_view(buffer.data()), c.expected);
    // The reported length leaves out the terminator.
    EXPECT_EQ(length, c.expected.size());
  }
}

TEST(MessageFormatTest, RefusesBadInsertsAndCutsOverlongText) {
  // The faults in order: an insert beyond the arguments, insert zero, no number at all, a format
  // without its closing mark, and a string format given an integer.
  const FormatCase refused[] = {
      {u"%3", {1, 2}, u""}, {u"%0", {1}, u""}, {u"%x", {1}, u""}, {u"%1!d", {1}, u""}, {u"%1!s!", {1}, u""},
  };
  for (const auto& c : refused) {
    std::array<char16_t, 16> buffer{};
    EXPECT_EQ(FormatMessageInsertsV(buffer, c.format, c.arguments, nullptr), STRSAFE_E_INVALID_PARAMETER)
        << testing::PrintToString(std::u16string(c.format));
    EXPECT_EQ(buffer[0], u'\0');
  }
  std::array<char16_t, 5> small{};
  std::size_t length = 0;
  // The full text would be "10 of 20"; four characters and the terminator fit in five.
  EXPECT_EQ(FormatMessageInserts(small, u"%1 of %2", &length, 10, 20), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string_view(small.data()), u"10 o");
}

}  // namespace
}  // namespace platform
