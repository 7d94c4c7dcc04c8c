/*
 * Checks StripAddress against a table of addresses: the text inside the last pair of brackets
 * comes back, and text without such a pair comes back unchanged.
 */
#include "home/plugins/notifications/message_texts.h"

#include <gtest/gtest.h>

namespace home {
namespace {

TEST(StripAddressTest, KeepsTheAddressInsideTheLastBrackets) {
  struct Case {
    std::u16string_view address;
    std::u16string_view stripped;
  };
  // Empty brackets give an empty address, but an unclosed "<" strips nothing.
  constexpr Case kCases[] = {
      {u"Desk <555123>", u"555123"},
      {u"555123", u"555123"},
      {u"<555>", u"555"},
      {u"A <1> B <2>", u"2"},
      {u"Desk <>", u""},
      // No "<" to start from: the whole text.
      {u"555>", u"555>"},
      {u">", u">"},
      {u"Desk <555", u"Desk <555"},
      {u"", u""},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(StripAddress(test.address), test.stripped);
  }
}

}  // namespace
}  // namespace home
