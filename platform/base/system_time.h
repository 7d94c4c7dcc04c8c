#pragma once

// A calendar date and time of day, as the clock, the time formatters and variant time exchange them.
// Whether it is local or universal time is the caller's to know.

#include "platform/base/types.h"

namespace platform {

struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;      // 1 January … 12 December
  WORD wDayOfWeek = 0;  // 0 Sunday … 6 Saturday
  WORD wDay = 0;        // 1 … 31
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};

}  // namespace platform
