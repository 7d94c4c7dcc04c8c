#include "home/plugins/clock/split_time_format.h"

#include <string>

#include <gtest/gtest.h>

namespace home {
namespace {

struct SplitCase {
  std::u16string format;
  std::u16string hour_minute;
  std::u16string marker;
  std::u16string literal;
};

TEST(SplitTimeFormatTest, KeepsHoursAndMinutesAndSeparatesTheDesignator) {
  const SplitCase cases[] = {
      {u"h:mm:ss tt", u"h:mm", u"tt", u""},
      {u"HH:mm:ss", u"HH:mm", u"", u""},
      {u"tt h:mm", u"h:mm", u"tt", u""},
      // A one-letter designator before the hours still lets the hours start.
      {u"t h:mm", u"h:mm", u"t", u""},
      {u"H.mm", u"H.mm", u"", u""},
      {u"H mm", u"H:mm", u"", u""},
      // Minutes that follow the hours directly keep both their letters behind the separator.
      {u"HHmm", u"HH:mm", u"", u""},
      {u"H'h'mm", u"H:mm", u"", u""},
      {u"H:mm 'Uhr'", u"H:mm", u"", u"Uhr"},
      {u"H:mm' o clock'", u"H:mm", u"", u"oclock"},
      {u"HH'min'mm", u"HH:mm", u"", u""},
      // The first literal wins; one that runs to the end ends the scan.
      {u"'kl' H:mm 'x'", u"H:mm", u"", u"kl"},
      {u"H:'mm", u"H:", u"", u"mm"},
      {u"", u"", u"", u""},
  };
  for (const SplitCase& c : cases) {
    const TimeFormatParts parts = SplitTimeFormat(c.format);
    const std::string label(c.format.begin(), c.format.end());
    EXPECT_EQ(parts.hour_minute, c.hour_minute) << label;
    EXPECT_EQ(parts.marker, c.marker) << label;
    EXPECT_EQ(parts.marker_seen, !c.marker.empty()) << label;
    EXPECT_EQ(parts.literal, c.literal) << label;
  }
}

}  // namespace
}  // namespace home
