/*
 * Checks splitting of UTF-16 text in place and comparison that ignores case. Tokens drives
 * TokenizeString over a whole text, while the interleaving test calls it directly to show that the
 * position lives in the caller's context pointer and not in shared state. The comparison test
 * looks at the sign of each result, not its size.
 */
#include "platform/base/string_token.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/case_compare.h"

namespace platform {
namespace {

// Takes the text by mutable reference because splitting writes terminators into it, so the table's
// literals are copied first. The first call passes the buffer and later ones pass null to continue
// from the context.
std::vector<std::u16string> Tokens(std::u16string& text, std::u16string_view separators) {
  std::vector<std::u16string> tokens;
  char16_t* context = nullptr;
  for (char16_t* token = TokenizeString(text.data(), separators, &context); token;
       token = TokenizeString(nullptr, separators, &context)) {
    tokens.emplace_back(token);
  }
  return tokens;
}

// With separators "; " the text "Clock;Music; ;" ends in a run of three separators, which yields
// no token.
TEST(StringTokenTest, RunsAndEndsGiveNoEmptyTokens) {
  const struct {
    std::u16string_view text;
    std::u16string_view separators;
    std::vector<std::u16string> tokens;
  } cases[] = {
      {u",,a,,b,", u",", {u"a", u"b"}},
      {u"Home.List.Focus", u".", {u"Home", u"List", u"Focus"}},
      {u"Clock;Music; ;", u"; ", {u"Clock", u"Music"}},
      {u",,,", u",", {}},
      {u"", u",", {}},
  };
  for (const auto& c : cases) {
    std::u16string text(c.text);
    EXPECT_EQ(Tokens(text, c.separators), c.tokens);
  }
}

TEST(StringTokenTest, SplitsTwoTextsAtOnceAndLeavesTheFirstToken) {
  std::u16string first = u"a,b";
  std::u16string second = u"x:y";
  char16_t* first_context = nullptr;
  char16_t* second_context = nullptr;
  EXPECT_EQ(std::u16string(TokenizeString(first.data(), u",", &first_context)), u"a");
  EXPECT_EQ(std::u16string(TokenizeString(second.data(), u":", &second_context)), u"x");
  EXPECT_EQ(std::u16string(TokenizeString(nullptr, u",", &first_context)), u"b");
  EXPECT_EQ(std::u16string(TokenizeString(nullptr, u":", &second_context)), u"y");
  EXPECT_EQ(TokenizeString(nullptr, u",", &first_context), nullptr);
  EXPECT_EQ(first, std::u16string(u"a\0b", 3)) << "the separator after the token became its terminator";
}

TEST(CaseCompareTest, OrdersIgnoringCase) {
  const struct {
    std::u16string_view a;
    std::u16string_view b;
    int sign;
  } cases[] = {
      {u"Slate", u"SLATE", 0},
      {u"slateres.dll", u"SlateRes.DLL", 0},
      {u"\u00C9t\u00E9", u"\u00E9T\u00C9", 0},  // beyond ASCII
      {u"\U00010400", u"\U00010428", 0},        // a surrogate pair and its lower case
      {u"Lumen", u"Quartz", -1},
      {u"b", u"A", 1},
      {u"Jpg", u"jpeg", 1},
      {u"abc", u"ABCD", -1},
      {u"", u"", 0},
  };
  for (const auto& c : cases) {
    // The size of the result is unspecified here, so it is reduced to -1, 0 or 1 before comparing.
    const int result = CompareNoCase(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << testing::PrintToString(std::u16string(c.a));
  }
}

}  // namespace
}  // namespace platform
