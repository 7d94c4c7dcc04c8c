/*
 * Checks a string of 16-bit units that holds up to 16 of them inside the object and moves to a
 * separate block beyond that. The tests share no state; the table-driven ones build a new string
 * for each row. Much of the attention goes to the edges: writes whose source is the string itself,
 * lengths near the 32-bit limit, and the terminator that must follow the text after a change.
 */
#include "framework/core/base/inline_string.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace framework {
namespace {

// The largest 32-bit count, used to erase through to the end. Added to an index above 0 it would
// wrap, so the count has to be clipped by comparing it with what is left.
constexpr std::uint32_t kAll = 0xFFFFFFFF;

// Capacity counts units without the terminator. The 17th unit grows 16 to 24, and a request for 25
// grows 24 to 36. For 100, half as much again would give just 54, so the request itself is used.
TEST(InlineStringTest, StaysInlineUpTo16UnitsThenGrowsByHalf) {
  CInlineString text;
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(text.Get()[0], u'\0');

  ASSERT_TRUE(text.Assign(u"0123456789abcdef"));
  EXPECT_TRUE(text.IsInline());
  EXPECT_EQ(text.Capacity(), 16u);

  ASSERT_TRUE(text.Assign(u"0123456789abcdefg"));
  EXPECT_FALSE(text.IsInline());
  EXPECT_EQ(text.Capacity(), 24u);
  ASSERT_TRUE(text.Reserve(25));
  EXPECT_EQ(text.Capacity(), 36u);
  ASSERT_TRUE(text.Reserve(100));
  EXPECT_EQ(text.Capacity(), 100u) << "a request above 1.5 times is met exactly";
  EXPECT_EQ(text.View(), u"0123456789abcdefg") << "growing keeps the text";

  // A null source is accepted as empty text and still leaves a terminated buffer.
  ASSERT_TRUE(text.Assign(nullptr));
  EXPECT_EQ(text.Length(), 0u);
  EXPECT_EQ(text.Get()[0], u'\0');
}

// The source of a write may lie inside the string, also when the write makes it move to a larger block.
TEST(InlineStringTest, WritesFromItselfSafely) {
  struct Case {
    std::u16string start;
    std::uint32_t from, count, index;
    std::u16string expected;
  };
  const std::u16string heap = u"0123456789abcdefghij";  // 20 units, capacity 24
  // A write ends the text at index + count, so 8 units written at 0 leave 8 of the 20. The second
  // row needs 28 units and outgrows the block of 24. In the last row index 14 lies 9 units past
  // the end of "short"; that gap is filled with zeros, and the total of 19 no longer fits inline.
  const Case cases[] = {
      {heap, 0, 20, 20, heap + heap},  // appending itself outgrows the block
      {heap, 5, 10, 18, heap.substr(0, 18) + heap.substr(5, 10)},
      {heap, 4, 8, 0, heap.substr(4, 8)},                                    // overlapping, downwards
      {heap, 0, 8, 2, u"01" + heap.substr(0, 8)},                            // overlapping, upwards
      {u"short", 0, 5, 14, u"short" + std::u16string(9, u'\0') + u"short"},  // inline into a new block
  };
  for (const Case& c : cases) {
    CInlineString text(c.start);
    // The source points into the string's current storage, so a growing write must copy from it
    // before the old block is released.
    ASSERT_TRUE(text.WriteAt(text.Get() + c.from, c.count, c.index));
    EXPECT_EQ(text.View(), c.expected) << c.from << "," << c.count << "," << c.index;
    EXPECT_EQ(text.Get()[text.Length()], u'\0');
  }

  CInlineString self(heap);
  self = self;  // NOLINT(misc-redundant-expression): assignment to itself is a write from itself
  EXPECT_EQ(self.View(), heap);
  // Here the source's length comes from its terminator, and the 40 units force a move to a larger
  // block while the source is still being read.
  ASSERT_TRUE(self.Append(self.Get()));
  EXPECT_EQ(self.View(), heap + heap);
}

// 0xFFFFFFFF + 2 wraps to 1 in 32 bits and would look like a tiny write; the largest capacity
// leaves no room for a terminator. A null source with a count above 0 is refused too, and a
// refused call leaves the text as it was.
TEST(InlineStringTest, RefusesLengthsThatOverflow) {
  CInlineString text(u"keep");
  EXPECT_FALSE(text.WriteAt(u"xy", 2, 0xFFFFFFFF));
  EXPECT_FALSE(text.Reserve(0xFFFFFFFF));
  EXPECT_FALSE(text.WriteAt(nullptr, 1, 0));
  EXPECT_EQ(text.View(), u"keep");
}

TEST(InlineStringTest, FindsTheFirstPosition) {
  struct Case {
    std::u16string_view text, needle;
    CaseRule rule;
    bool found;
    std::uint32_t index;
  };
  // A failed search can still move the index: "item" is tried in "ListItem3" up to position 9 - 4
  // = 5, and 5 is what remains. Where no position can be tried, as with an empty needle, the
  // caller's value stays.
  const Case cases[] = {
      {u"a.b.c", u".", CaseRule::kExact, true, 1},
      {u"ListItem3", u"Item", CaseRule::kExact, true, 4},
      {u"ListItem3", u"item", CaseRule::kExact, false, 5},
      {u"ListItem3", u"item", CaseRule::kIgnore, true, 4},
      {u"abc", u"abc", CaseRule::kExact, true, 0},
      {u"Ite", u"Item", CaseRule::kExact, false, 99},  // a needle longer than the text is never read past
      {u"", u"Item", CaseRule::kExact, false, 99},
      {u"abc", u"", CaseRule::kExact, false, 99},
  };
  for (const Case& c : cases) {
    const CInlineString text(c.text);
    // A value that no row can produce as a position, so an untouched index is recognisable.
    std::uint32_t index = 99;
    EXPECT_EQ(text.Find(c.needle, &index, c.rule), c.found) << std::u16string(c.text).size();
    EXPECT_EQ(index, c.index);
  }
}

TEST(InlineStringTest, ErasesWithinTheText) {
  struct Case {
    std::uint32_t index, count;
    std::u16string_view expected;
  };
  // An index at or past the end erases nothing, and a count that is too large stops at the end of
  // the text.
  const Case cases[] = {{2, kAll, u"ab"}, {6, 1, u"abcdef"}, {9, kAll, u"abcdef"}, {1, 2, u"adef"}, {0, 6, u""}};
  for (const Case& c : cases) {
    CInlineString text(u"abcdef");
    text.Erase(c.index, c.count);
    EXPECT_EQ(text.View(), c.expected);
    EXPECT_EQ(text.Get()[text.Length()], u'\0');
  }
}

TEST(InlineStringTest, ComparesEmptyAndCase) {
  struct Case {
    std::u16string_view a, b;
    CaseRule rule;
    bool equal;
  };
  const Case cases[] = {
      {u"", u"", CaseRule::kExact, true},          {u"", u"Form", CaseRule::kIgnore, false},
      {u"Form", u"", CaseRule::kIgnore, false},    {u"Form", u"FORM", CaseRule::kExact, false},
      {u"Form", u"FORM", CaseRule::kIgnore, true}, {u"Form", u"Forms", CaseRule::kIgnore, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CInlineString(c.a).Equals(CInlineString(c.b), c.rule), c.equal);
  }
  EXPECT_TRUE(CInlineString(u"Form").EqualsLiteral(u"Form"));
  EXPECT_FALSE(CInlineString(u"Form").EqualsLiteral(u"form"));
}

TEST(InlineStringTest, CopiesMovesAndSwapsAsValues) {
  CInlineString heap(u"a text of more than sixteen units");
  CInlineString copy(heap);
  // If the two strings shared a block, the appended mark would show up in the source as well.
  ASSERT_TRUE(copy.Append(u"!"));
  EXPECT_EQ(heap.View(), u"a text of more than sixteen units");

  CInlineString small(u"small");
  // One side is inline and the other on the heap, so swapping block pointers alone would not be
  // enough; the inline units have to change sides too.
  small.Swap(heap);
  EXPECT_EQ(small.View(), u"a text of more than sixteen units");
  EXPECT_EQ(heap.View(), u"small");

  const CInlineString moved(std::move(small));
  EXPECT_EQ(moved.View(), u"a text of more than sixteen units");
  // A moved-from string is empty and usable.
  EXPECT_TRUE(small.IsEmpty());         // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  EXPECT_TRUE(small.Append(u"again"));  // NOLINT(clang-analyzer-cplusplus.Move)
  EXPECT_EQ(small.View(), u"again");
}

TEST(InlineStringTest, RecountsAfterADirectWrite) {
  CInlineString text;
  // Room must be reserved before writing through Buffer(): the text has 32 units and the inline
  // storage ends at 16.
  ASSERT_TRUE(text.Reserve(40));
  const std::u16string written = u"written straight into the buffer";
  written.copy(text.Buffer(), written.size());
  // std::u16string::copy writes no terminator, and UpdateLength needs one to find the end of the
  // text.
  text.Buffer()[written.size()] = 0;
  text.UpdateLength();
  EXPECT_EQ(text.View(), written);

  // A buffer filled to its capacity is still terminated.
  CInlineString full;
  // Fills the storage without leaving a terminator inside the capacity, so the recount has to stop
  // at the capacity.
  std::fill_n(full.Buffer(), full.Capacity(), u'x');
  full.UpdateLength();
  EXPECT_EQ(full.Length(), full.Capacity());
}

}  // namespace
}  // namespace framework
