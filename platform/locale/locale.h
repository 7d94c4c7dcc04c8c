#pragma once

// The device's locale: string comparison and the locale's settings.
//
// The device has one locale. Its formats are those of English (United States), except where the user
// changed them: the time format in HKLM "nls\overrides" "STFmt" and the short date format in "SSDte" (both
// REG_SZ pictures as GetTimeFormat and GetDateFormat read them), consulted on every call. The time
// separator, the clock form and the hours' leading zero follow from the time format in force. Day and
// month names come from the host's calendar names.
//
// Any locale identifier names this locale; only the invariant locale ignores the user's changes. Any
// thread. Failing calls return 0 and set the thread's last error.

#include <span>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

using LCID = DWORD;
using LCTYPE = DWORD;

inline constexpr LCID LOCALE_INVARIANT = 0x007F;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;

// The identifier of the user's locale (English (United States), 0x0409, unless the simulator chose
// another; see control.h).
LCID GetUserDefaultLCID();

inline constexpr DWORD NORM_IGNORECASE = 0x00000001;

inline constexpr int CSTR_LESS_THAN = 1;
inline constexpr int CSTR_EQUAL = 2;
inline constexpr int CSTR_GREATER_THAN = 3;

// Compares by code point, after folding case when `flags` is NORM_IGNORECASE. Other flags:
// ERROR_INVALID_PARAMETER.
int CompareString(LCID locale, DWORD flags, std::u16string_view first, std::u16string_view second);

inline constexpr LCTYPE LOCALE_STIME = 0x001E;        // time separator
inline constexpr LCTYPE LOCALE_SSHORTDATE = 0x001F;   // short date picture
inline constexpr LCTYPE LOCALE_SLONGDATE = 0x0020;    // long date picture
inline constexpr LCTYPE LOCALE_ITIME = 0x0023;        // "0" 12-hour clock, "1" 24-hour clock
inline constexpr LCTYPE LOCALE_ITLZERO = 0x0025;      // "0" hours without, "1" with a leading zero
inline constexpr LCTYPE LOCALE_S1159 = 0x0028;        // morning designator
inline constexpr LCTYPE LOCALE_S2359 = 0x0029;        // afternoon designator
inline constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;  // time picture

// Writes the setting and a terminator to `buffer` and returns the characters written, terminator
// included; an empty buffer returns the size needed. ERROR_INSUFFICIENT_BUFFER when it does not fit,
// ERROR_INVALID_PARAMETER for another kind of setting.
int GetLocaleInfo(LCID locale, LCTYPE type, std::span<WCHAR> buffer);

}  // namespace platform
