#pragma once

// The calendar's date rules. Times are local variant time (days as doubles); "today" is the floor of the
// current local time. The display window runs from now to the end of tomorrow. Any thread.

#include <span>
#include <string>

#include "platform/base/hresult.h"
#include "platform/base/variant_time.h"

namespace home {

struct CalendarNow {
  platform::DATE now = 0;
  platform::DATE today = 0;

  platform::DATE Tomorrow() const { return today + 1; }
  // The end of the display window: the midnight after tomorrow.
  platform::DATE WindowEnd() const { return today + 2; }
  bool IsToday(platform::DATE time) const { return time >= today && time < today + 1; }
  bool IsTomorrow(platform::DATE time) const { return time >= today + 1 && time < today + 2; }
  bool InWindow(platform::DATE start, platform::DATE end) const { return end > now && start < WindowEnd(); }
};

// The current local time; E_FAIL when the clock cannot be read as a variant time.
platform::HRESULT GetCalendarNow(CalendarNow* now);

// The calendar day of `time`.
platform::DATE DayOf(platform::DATE time);
// Whether an appointment runs over more than one day: all-day ones longer than a day, timed ones whose
// start and end fall on different days.
bool SpansDays(bool all_day, platform::DATE start, platform::DATE end);

// The user locale's short date and its time without seconds; the locale call's failure otherwise.
platform::HRESULT FormatShortDate(platform::DATE time, std::span<char16_t> buffer);
platform::HRESULT FormatShortTime(platform::DATE time, std::span<char16_t> buffer);

// Year × 10000 + month × 100 + day of `time`; 0 when it is no valid date.
unsigned long DateNumber(platform::DATE time);

}  // namespace home
