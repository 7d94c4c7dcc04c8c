#pragma once

// Wall time: the date and time of day in universal and local time, and file times. Local time is
// universal time less the time-zone bias. Any thread; the calls read the platform's one clock.

#include "platform/base/system_time.h"
#include "platform/base/types.h"

namespace platform {

// 100-nanosecond intervals since 1601-01-01, in universal time unless said otherwise.
struct FILETIME {
  DWORD dwLowDateTime = 0;
  DWORD dwHighDateTime = 0;
};

void GetSystemTime(SYSTEMTIME* universal);
void GetLocalTime(SYSTEMTIME* local);
void GetSystemTimeAsFileTime(FILETIME* universal);

// Each fails (false, ERROR_INVALID_PARAMETER) for a null argument or a value outside the years 1601 to
// 30827; SystemTimeToFileTime also for a month, day or time of day that does not exist. The day of the
// week is ignored on the way in and filled in on the way out.
bool SystemTimeToFileTime(const SYSTEMTIME* system_time, FILETIME* file_time);
bool FileTimeToSystemTime(const FILETIME* file_time, SYSTEMTIME* system_time);
// Applies the current time-zone bias.
bool FileTimeToLocalFileTime(const FILETIME* universal, FILETIME* local);

}  // namespace platform
