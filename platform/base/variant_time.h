#pragma once

// Variant time: days since midnight at the start of 30 December 1899 as a double, the time of day in the
// fraction. Before that day the whole part counts back and the fraction still counts forward:
// -1.25 is 29 December 1899, 06:00. Years 100 to 9999 are representable.

#include "platform/base/system_time.h"

namespace platform {

using DATE = double;

// False, with the last error set, when a field is out of range (month, day of that month, hour, minute,
// second) or the year lies outside 100…9999. The day of the week and the milliseconds are not read.
bool SystemTimeToVariantTime(const SYSTEMTIME& time, DATE* date);

// Rounds to the nearest second and fills every field, the day of the week included (milliseconds 0).
// False, with the last error set, for a value outside the representable years or not a number.
bool VariantTimeToSystemTime(DATE date, SYSTEMTIME* time);

}  // namespace platform
