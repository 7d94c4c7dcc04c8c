/*
 * Walks separated lists in two ways: by copying one token at a time into a caller's buffer, and by
 * cutting a string in place into an array of pointers. The copying walk keeps its position in a
 * state object between calls and ends with a code of its own, so an empty token is not mistaken
 * for the end.
 */
#include "home/host/util/tokenizer.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "include/home/errors.h"

namespace home {
namespace {

// Every token of `text`, then the code that ended the walk.
std::vector<std::u16string> Tokens(const char16_t* text, std::size_t buffer_length, platform::HRESULT* end) {
  Tokenizer state = MakeTokenizer(text, buffer_length, u';');
  // The output needs one place more than the length given to the tokenizer; a shorter span is
  // refused as an invalid argument.
  std::vector<char16_t> out(buffer_length + 1);
  std::vector<std::u16string> tokens;
  while (platform::Succeeded(*end = NextToken(&state, out))) {
    tokens.emplace_back(out.data());
  }
  return tokens;
}

TEST(NextTokenTest, WalksTokensEmptyTokensAndTheEnd) {
  struct Case {
    const char16_t* text;
    std::vector<std::u16string> tokens;
  };
  // A separator ends the token before it and opens no further one at the end of the text: ";"
  // gives one empty token, while an empty text gives none.
  const Case cases[] = {
      {u"Clock;;Music", {u"Clock", u"", u"Music"}},
      {u"Clock;", {u"Clock"}},
      {u";", {u""}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    platform::HRESULT end = platform::S_OK;
    EXPECT_EQ(Tokens(c.text, kPluginNameTokenLength, &end), c.tokens);
    EXPECT_EQ(end, E_TOKENS_END);
  }
}

TEST(NextTokenTest, RefusesATokenThatFillsTheBuffer) {
  // 38 characters are the longest token accepted here, and 39 are one too many.
  const std::u16string accepted(38, u'a');
  const std::u16string refused(39, u'b');
  const std::u16string text = accepted + u";" + refused + u";c";
  Tokenizer state = MakeTokenizer(text.c_str(), kPluginNameTokenLength, u';');
  std::array<char16_t, kPluginNameTokenLength + 1> out{};
  ASSERT_EQ(NextToken(&state, out), platform::S_OK);
  EXPECT_EQ(std::u16string(out.data()), accepted);
  const char16_t* before = state.position;
  EXPECT_EQ(NextToken(&state, out), E_TOKEN_TOO_LONG);
  // A refused token is not skipped: the position stays, so calling again would meet the same
  // token.
  EXPECT_EQ(state.position, before);
  EXPECT_EQ(NextToken(&state, std::span(out.data(), kPluginNameTokenLength)), platform::E_INVALIDARG);
}

TEST(SplitStringTest, CutsInPlaceUpToTheMaximum) {
  // The text has four pieces but the array only three places. The third piece is still cut at its
  // separator, so it does not carry "c.png" along.
  std::u16string text = u"a.png;;b.png;c.png";
  std::array<char16_t*, 3> parts{};
  ASSERT_EQ(SplitString(text.data(), u';', parts), 3u);
  EXPECT_EQ(std::u16string(parts[0]), u"a.png");
  EXPECT_EQ(std::u16string(parts[1]), u"");
  EXPECT_EQ(std::u16string(parts[2]), u"b.png");

  std::u16string one = u"only";
  // Filling the array first shows that the unused entries are set to null by the call.
  parts.fill(one.data());
  EXPECT_EQ(SplitString(one.data(), u';', parts), 1u);
  EXPECT_EQ(parts[1], nullptr);
  EXPECT_EQ(parts[2], nullptr);
}

}  // namespace
}  // namespace home
