#pragma once

// Dates and times as text, by the locale's pictures or the caller's.
//
// Date pictures: d dd (day, without and with leading zero), ddd dddd (day name, short and full), M MM
// (month), MMM MMMM (month name, short and full), y yy (year in the century), yyyy (full year). Time
// pictures: h hh (12-hour), H HH (24-hour), m mm (minutes), s ss (seconds), t tt (first letter, or all,
// of the morning or afternoon designator). Text in single quotes is copied as it stands; '' is a quote,
// inside quoted text too. Other characters are copied as well.
//
// Both calls write the text and a terminator to `buffer` and return the characters written, terminator
// included; an empty buffer returns the size needed. ERROR_INSUFFICIENT_BUFFER when it does not fit,
// ERROR_INVALID_PARAMETER for a null time, a time out of range or unknown flags. Any thread.

#include <span>
#include <string_view>

#include "platform/base/system_time.h"
#include "platform/locale/locale.h"

namespace platform {

inline constexpr DWORD DATE_SHORTDATE = 0x00000001;
inline constexpr DWORD DATE_LONGDATE = 0x00000002;

// With an empty `picture` the locale's short date, or its long date under DATE_LONGDATE; with a picture
// no flag.
int GetDateFormat(LCID locale, DWORD flags, const SYSTEMTIME* time, std::u16string_view picture,
                  std::span<WCHAR> buffer);

// Leaves out the seconds and the separator before them.
inline constexpr DWORD TIME_NOSECONDS = 0x00000002;

// With an empty `picture` the locale's time format.
int GetTimeFormat(LCID locale, DWORD flags, const SYSTEMTIME* time, std::u16string_view picture,
                  std::span<WCHAR> buffer);

}  // namespace platform
