#include "platform/base/utf.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct RoundTrip {
  std::string_view utf8;
  std::u16string_view utf16;
};

TEST(UtfTest, WellFormedTextRoundTrips) {
  const RoundTrip cases[] = {
      {"", u""},
      {"Slate", u"Slate"},
      {"caf\xC3\xA9", u"caf\u00E9"},        // two-byte form
      {"\xE2\x82\xAC 5", u"\u20AC 5"},      // three-byte form
      {"\xF0\x9F\x93\xB7", u"\U0001F4F7"},  // a surrogate pair
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},  // the last code point
      {std::string_view("a\0b", 3), std::u16string_view(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    const std::string utf8(c.utf8);
    EXPECT_EQ(Utf8ToUtf16(utf8), c.utf16) << utf8;
    EXPECT_EQ(Utf16ToUtf8(c.utf16), utf8) << utf8;
  }
}

TEST(UtfTest, IllFormedUtf8BecomesReplacementCharacters) {
  const RoundTrip cases[] = {
      {"a\x80z", u"a\uFFFDz"},          // stray continuation byte
      {"a\xE2\x82z", u"a\uFFFDz"},      // truncated, the breaking byte starts again
      {"\xE2\x82", u"\uFFFD"},          // truncated at the end
      {"\xC0\xAF", u"\uFFFD"},          // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD"},      // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
      {"\xFF\xFE", u"\uFFFD\uFFFD"},    // bytes that never start a sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << testing::PrintToString(std::string(c.utf8));
  }
}

TEST(UtfTest, LoneSurrogatesBecomeReplacementCharacters) {
  const struct {
    std::u16string_view utf16;
    std::string_view utf8;
  } cases[] = {
      {u"a\xD83D", "a\xEF\xBF\xBD"},  // high surrogate at the end
      {u"\xDC37z", "\xEF\xBF\xBDz"},  // low surrogate alone
      {u"\xD83Dz", "\xEF\xBF\xBDz"},  // high surrogate before a plain character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  }
}

}  // namespace
}  // namespace platform
