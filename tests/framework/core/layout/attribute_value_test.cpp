#include "framework/core/layout/attribute_value.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

namespace framework {
namespace {

using platform::E_FAIL;
using platform::E_INVALIDARG;
using platform::HRESULT;
using platform::S_OK;

struct IntCase {
  std::u16string_view text;
  HRESULT result;
  std::int32_t value;
};

TEST(AttributeValueTest, IntegersStopAtTheFirstNonDigitAndRefuseLongTexts) {
  constexpr std::int32_t kUntouched = 77;
  const IntCase cases[] = {
      {u"12px", S_OK, 12},
      {u"letters", S_OK, 0},
      {u"  -5", S_OK, -5},
      {u"", S_OK, 0},
      {u"1234567890123456", S_OK, std::numeric_limits<std::int32_t>::max()},
      {u"12345678901234567", E_FAIL, kUntouched},
  };
  for (const IntCase& c : cases) {
    std::int32_t value = kUntouched;
    EXPECT_EQ(ParseIntValue(c.text, &value), c.result);
    EXPECT_EQ(value, c.value);
  }
}

TEST(AttributeValueTest, ShortsKeepOneValueOffEachEndOfTheRange) {
  constexpr std::int16_t kUntouched = 5;
  const struct {
    std::u16string_view text;
    HRESULT result;
    std::int16_t value;
  } cases[] = {
      {u"32766", S_OK, 32766},
      {u"-32767", S_OK, -32767},
      {u"32767", E_INVALIDARG, kUntouched},
      {u"-32768", E_INVALIDARG, kUntouched},
  };
  for (const auto& c : cases) {
    std::int16_t value = kUntouched;
    EXPECT_EQ(ParseShortValue(c.text, &value), c.result) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(value, c.value);
  }
}

TEST(AttributeValueTest, FloatsBooleansAndColours) {
  float number = 3.0F;
  EXPECT_EQ(ParseFloatValue(u"0.5", &number), S_OK);
  EXPECT_FLOAT_EQ(number, 0.5F);
  EXPECT_EQ(ParseFloatValue(u"nothing", &number), S_OK);
  EXPECT_FLOAT_EQ(number, 0.0F);
  number = 3.0F;
  EXPECT_EQ(ParseFloatValue(std::u16string(kMaxFloatValueLength + 1, u'1'), &number), E_FAIL);
  EXPECT_FLOAT_EQ(number, 3.0F);

  for (const std::u16string_view text : {u"True", u"TRUE", u"tRuE"}) {
    bool value = false;
    EXPECT_EQ(ParseBoolValue(text, &value), S_OK);
    EXPECT_TRUE(value);
  }
  for (const std::u16string_view text : {u"1", u"yes", u"", u"True "}) {
    bool value = true;
    EXPECT_EQ(ParseBoolValue(text, &value), S_OK);
    EXPECT_FALSE(value);
  }

  const struct {
    std::u16string_view text;
    std::uint32_t value;
  } colours[] = {{u"#00FF00", 0x00FF00}, {u"00ff00", 0x00FF00}, {u"FFFFFFFF", 0xFFFFFFFF}, {u"#zz", 0}};
  for (const auto& c : colours) {
    std::uint32_t value = 1;
    EXPECT_EQ(ParseColorValue(c.text, &value), S_OK);
    EXPECT_EQ(value, c.value);
  }
}

}  // namespace
}  // namespace framework
