#pragma once

// Day and month names in the host's language, from GLib.

#include <string>

#include "platform/base/types.h"

namespace platform::locale {

enum class NameForm { kAbbreviated, kFull };

// `day_of_week` 0 Sunday … 6 Saturday; `month` 1 … 12. Empty for anything else.
std::u16string DayName(WORD day_of_week, NameForm form);
std::u16string MonthName(WORD month, NameForm form);

}  // namespace platform::locale
