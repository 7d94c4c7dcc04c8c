/*
 * Pins down the bounded UTF-16 string functions. Sizes count characters including the terminator,
 * and text that does not fit is cut, terminated and reported as an error. An unusable bound or an
 * unterminated input is a different error from a short buffer.
 */
#include "platform/base/bounded_string.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/last_error.h"

namespace platform {
namespace {

TEST(BoundedStringTest, CopyFitsOrCutsAndAlwaysTerminates) {
  const struct {
    std::size_t size;
    std::u16string_view source;
    HRESULT result;
    std::u16string_view written;
  } cases[] = {
      {6, u"Slate", S_OK, u"Slate"},
      {5, u"Slate", STRSAFE_E_INSUFFICIENT_BUFFER, u"Slat"},
      {1, u"Slate", STRSAFE_E_INSUFFICIENT_BUFFER, u""},
      {8, std::u16string_view(u"ab\0cd", 5), S_OK, u"ab"},  // stops at the terminator
  };
  for (const auto& c : cases) {
    std::array<char16_t, 9> buffer;  // one more than any case's destination, to catch overruns
    buffer.fill(u'#');
    // With size 5, four letters and the terminator fit, so "Slate" becomes "Slat" and buffer[5]
    // must still hold the filler.
    EXPECT_EQ(StringCchCopy(std::span(buffer.data(), c.size), c.source), c.result) << c.size;
    EXPECT_EQ(std::u16string_view(buffer.data()), c.written);
    EXPECT_EQ(buffer[c.size], u'#') << "wrote past the destination";
  }
}

TEST(BoundedStringTest, ZeroSizeDestinationIsInsufficientAndSetsLastError) {
  SetLastError(ERROR_SUCCESS);
  char16_t untouched = u'#';
  // Even an empty source needs one character for its terminator, so a span of none is too small.
  EXPECT_EQ(StringCchCopy(std::span(&untouched, 0), u""), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(untouched, u'#');
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(BoundedStringTest, CatAppendsWithinTheSameBound) {
  std::array<char16_t, 8> buffer{};
  ASSERT_EQ(StringCchCopy(buffer, u"Home"), S_OK);
  EXPECT_EQ(StringCchCat(buffer, u".x"), S_OK);
  // "Home.x" uses six of the eight characters and the terminator one, so 'y' still fits and 'z' is
  // dropped.
  EXPECT_EQ(StringCchCat(buffer, u"yz"), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::u16string_view(buffer.data()), u"Home.xy");

  // No terminator means no place to append at, which is a bad parameter and not a short buffer.
  std::array<char16_t, 3> unterminated{u'a', u'b', u'c'};
  EXPECT_EQ(StringCchCat(unterminated, u"d"), STRSAFE_E_INVALID_PARAMETER);
}

TEST(BoundedStringTest, LengthNeedsATerminatorWithinTheBound) {
  std::size_t length = 0;
  // Six letters need a bound of 7; with 6 the terminator lies outside it.
  EXPECT_EQ(StringCchLength(u"Quartz", 7, &length), S_OK);
  EXPECT_EQ(length, 6u);
  EXPECT_EQ(StringCchLength(u"Quartz", 6, &length), STRSAFE_E_INVALID_PARAMETER);
  EXPECT_EQ(StringCchLength(nullptr, 7, &length), STRSAFE_E_INVALID_PARAMETER);
  EXPECT_EQ(StringCchLength(u"", kMaxStringCch + 1, nullptr), STRSAFE_E_INVALID_PARAMETER);
}

}  // namespace
}  // namespace platform
