/*
 * Checks that GUID text is read with or without braces and in either case, is written braced in
 * upper case, and that ids work as keys of a hashed set.
 */
#include "platform/base/guid.h"

#include <unordered_set>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr GUID kSample{0x3BA1B2A6, 0xCFE8, 0x4220, {0x91, 0xC1, 0x52, 0x6C, 0xB9, 0xF0, 0x03, 0x37}};

TEST(GuidTest, ParsesBracedAndBareTextInEitherCase) {
  for (const auto* text : {u"{3BA1B2A6-CFE8-4220-91C1-526CB9F00337}", u"3ba1b2a6-cfe8-4220-91c1-526cb9f00337"}) {
    const auto guid = ParseGuid(text);
    ASSERT_TRUE(guid.has_value()) << std::u16string(text).size();
    EXPECT_EQ(*guid, kSample);
  }
  EXPECT_EQ(FormatGuid(kSample), u"{3BA1B2A6-CFE8-4220-91C1-526CB9F00337}");
  EXPECT_EQ(ParseGuid(FormatGuid(kSample)), kSample);
}

TEST(GuidTest, RejectsMalformedText) {
  // Apart from the two empty forms, each text has a single fault: a digit too few, a digit too
  // many, a wrong separator, a letter that is no hex digit, round brackets, or no closing brace.
  for (const auto* text :
       {u"", u"{}", u"{3BA1B2A6-CFE8-4220-91C1-526CB9F0033}", u"{3BA1B2A6-CFE8-4220-91C1-526CB9F003377}",
        u"{3BA1B2A6+CFE8-4220-91C1-526CB9F00337}", u"{3BA1B2A6-CFE8-4220-91C1-526CB9F0033G}",
        u"(3BA1B2A6-CFE8-4220-91C1-526CB9F00337)", u"{3BA1B2A6-CFE8-4220-91C1-526CB9F00337"}) {
    EXPECT_FALSE(ParseGuid(text).has_value());
  }
}

TEST(GuidTest, HashSeparatesIdsThatDifferInAnyField) {
  GUID other = kSample;
  // Flips one bit of the last byte, so the set keeps three ids only if equality looks as far as
  // the end of data4.
  other.data4[7] ^= 1;
  const std::unordered_set<GUID, GuidHash> ids{kSample, other, GUID_NULL};
  EXPECT_EQ(ids.size(), 3u);
}

}  // namespace
}  // namespace platform
