#include "platform/locale/calendar_names.h"

#include <memory>

#include <glib.h>

#include "platform/base/utf.h"

namespace platform::locale {
namespace {

constexpr WORD kDaysInWeek = 7;
constexpr WORD kMonthsInYear = 12;
// A reference year whose 1 January 2006 is a Sunday, so that day n of it has day of week n - 1.
constexpr int kReferenceYear = 2006;
constexpr gint kFirstSunday = 1;

struct DateTimeUnref {
  void operator()(GDateTime* date_time) const { g_date_time_unref(date_time); }
};

std::u16string NameOf(gint month, gint day, const char* conversion) {
  const std::unique_ptr<GDateTime, DateTimeUnref> date_time(g_date_time_new_utc(kReferenceYear, month, day, 0, 0, 0.0));
  if (!date_time) {
    return {};
  }
  const std::unique_ptr<gchar, decltype(&g_free)> text(g_date_time_format(date_time.get(), conversion), &g_free);
  return text ? Utf8ToUtf16(text.get()) : std::u16string();
}

}  // namespace

std::u16string DayName(WORD day_of_week, NameForm form) {
  if (day_of_week >= kDaysInWeek) {
    return {};
  }
  return NameOf(1, kFirstSunday + day_of_week, form == NameForm::kFull ? "%A" : "%a");
}

std::u16string MonthName(WORD month, NameForm form) {
  if (month == 0 || month > kMonthsInYear) {
    return {};
  }
  return NameOf(month, 1, form == NameForm::kFull ? "%B" : "%b");
}

}  // namespace platform::locale
