/*
 * Runs a table of candidate strings through IsCountFormat, which decides whether a text may format
 * a single integer.
 */
#include <gtest/gtest.h>

#include "home/plugins/windows_live/carrier_resources.h"
#include "platform/base/utf.h"

namespace home {
namespace {

TEST(CountFormatTest, AcceptsTextWithAtMostOneIntegerConversion) {
  struct Case {
    std::u16string_view format;
    bool accepted;
  };
  // Flags, a width and the "l" modifier pass; a precision, a "*" width or a second conversion does
  // not. "%%" is not counted as a conversion.
  const Case cases[] = {
      {u"plain", true},        {u"%d contacts online", true},
      {u"100%% of %u", true},  {u"%05ld calls", true},
      {u"%-3i", true},         {u"%s online", false},
      {u"%d of %d", false},    {u"%n", false},
      {u"%*d", false},         {u"%.2d", false},
      {u"ends with %", false}, {u"%x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCountFormat(c.format), c.accepted) << platform::Utf16ToUtf8(c.format);
  }
}

}  // namespace
}  // namespace home
