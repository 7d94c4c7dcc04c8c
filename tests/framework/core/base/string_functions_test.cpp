/*
 * Checks the free functions on 16-bit text: hashing, comparison without case, formatting and
 * splitting. Tables of inputs and expected results cover null, empty and boundary cases.
 * Formatting and splitting write into a caller's object, so those tests also look at what it held
 * before the call: a failed format keeps the old text, and a split adds to the tokens already
 * there.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/base/format_string.h"
#include "framework/core/base/hash_string.h"
#include "framework/core/base/string_compare.h"
#include "framework/core/base/string_containers.h"

namespace framework {
namespace {

// The hash starts at 5381 and becomes hash * 33 + unit for each unit, with the top bit cleared at
// the end. For "a" that is 177573 + 97 = 177670. Null gives 0, which keeps it apart from the empty
// text's 5381.
TEST(HashStringTest, IsDjb2Over31Bits) {
  struct Case {
    const char16_t* text;
    std::uint32_t hash;
  };
  const Case cases[] = {
      {nullptr, 0},
      {u"", 5381},
      {u"a", 5381 * 33 + 'a'},
      {u"CControl", 0x01609C49},
      {u"CEventArgs", 0x77FE8EF7},  // 0xF7FE8EF7 before the top bit is cut
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HashString(c.text), c.hash);
    EXPECT_EQ(HashString(c.text) & 0x80000000u, 0u);
  }
  // The static_assert also requires the string_view overload to stay usable in constant
  // expressions.
  static_assert(HashString(std::u16string_view(u"CControl")) == 0x01609C49);
  EXPECT_EQ(CInlineString(u"CControl").Hash(), 0x01609C49u);
  EXPECT_NE(HashString(u"Title"), HashString(u"title")) << "names are case-sensitive";
}

TEST(StringEqualsNoCaseTest, ComparesWholeTextsIgnoringCase) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    bool equal;
  };
  // Null equals nothing, not even another null, while two empty texts are equal. The last row
  // needs case folding beyond ASCII.
  const Case cases[] = {
      {nullptr, nullptr, false},
      {u"Tahoma", nullptr, false},
      {nullptr, u"", false},
      {u"", u"", true},
      {u"Tahoma", u"TAHOMA", true},
      {u"Tahoma", u"Tahom", false},
      {u"\u00C9t\u00E9", u"\u00E9T\u00C9", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringEqualsNoCase(c.a, c.b), c.equal);
  }
}

TEST(FormatStringTest, AssignsOnlyAResultThatFits) {
  CInlineString target(u"before");
  FormatString(&target, u"%s_%d", u"A", 1);
  EXPECT_EQ(target.View(), u"A_1");
  FormatString(&target, u"%f", 0.0);
  EXPECT_EQ(target.View(), u"0.000000");
  FormatString(&target, u"%05d|%x|%c", 42, 255u, u'z');
  EXPECT_EQ(target.View(), u"00042|ff|z");

  // The capacity of 4096 includes the terminator, so 4095 units is the longest result that is
  // assigned. One more unit, as in "%s!" below, makes the call fail.
  const std::u16string longest(kFormatStringCapacity - 1, u'x');
  FormatString(&target, u"%s", longest);
  EXPECT_EQ(target.View(), longest);

  // A known text to start from: on failure the target must be neither cleared nor filled with a
  // cut-off result.
  target.Assign(u"kept");
  FormatString(&target, u"%s!", longest);
  EXPECT_EQ(target.View(), u"kept") << "a result of 4096 units does not fit";
  FormatString(&target, u"%d");
  EXPECT_EQ(target.View(), u"kept") << "a missing argument is a formatting failure";
  FormatString(&target, u"%q", 1);
  EXPECT_EQ(target.View(), u"kept");
}

// Copies the tokens into standard strings, so that gtest can compare whole vectors at once.
std::vector<std::u16string> Tokens(const CStringVector& vector) {
  std::vector<std::u16string> tokens;
  for (const CInlineString& token : vector) {
    tokens.emplace_back(token.View());
  }
  return tokens;
}

TEST(SplitStringTest, DropsEmptyTokens) {
  using Tokens = std::vector<std::u16string>;
  struct Case {
    std::u16string_view source, separators;
    Tokens tokens;
  };
  // Each unit of the separator text separates by itself, so ",;" splits "a;b,c" into three tokens.
  // Leading, trailing and repeated separators yield no empty tokens, and text made of separators
  // alone yields none at all.
  const Case cases[] = {
      {u",,a,,b,", u",", {u"a", u"b"}},
      {u"", u",", {}},
      {u",,,", u",", {}},
      {u"Panel.List.Item", u".", {u"Panel", u"List", u"Item"}},
      {u"Provider:Method", u":", {u"Provider", u"Method"}},
      {u":", u":", {}},
      {u"atriumres.dll, 101", u",", {u"atriumres.dll", u" 101"}},  // spaces stay part of a field
      {u"a;b,c", u",;", {u"a", u"b", u"c"}},
  };
  for (const Case& c : cases) {
    CStringVector vector;
    const std::u16string source(c.source);
    SplitStringToVector(source, c.separators, &vector);
    // Qualified because the alias Tokens in this test hides the function of the same name.
    EXPECT_EQ(framework::Tokens(vector), c.tokens) << source.size();
    EXPECT_EQ(source, c.source) << "the source is not changed";
  }

  CStringVector appended;
  appended.PushBack(CInlineString(u"first"));
  SplitStringToVector(u"x.y", u".", &appended);
  EXPECT_EQ(framework::Tokens(appended), (Tokens{u"first", u"x", u"y"})) << "tokens are appended";

  CStringList list;
  SplitStringToList(u"..a.b", u".", &list);
  ASSERT_EQ(list.Size(), 2u);
  EXPECT_EQ(list.Front().View(), u"a");
  EXPECT_EQ(list.Back().View(), u"b");
}

}  // namespace
}  // namespace framework
