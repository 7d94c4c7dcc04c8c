#pragma once

// Splitting the locale's time format so that hours and minutes, and the morning or afternoon designator,
// can be shown in separate text elements. Both clock views use it. UI thread only.

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/core/host/text.h"
#include "platform/base/hresult.h"
#include "platform/locale/locale.h"

namespace home {

// A time format, a marker format and a kept literal hold at most this many characters with the terminator.
constexpr std::size_t kTimeFormatChars = 260;

struct TimeFormatParts {
  // "h:mm" of "h:mm:ss tt": the hours, one separator and the minutes.
  std::u16string hour_minute;
  // The designator pictures ("tt"); empty when the format has none.
  std::u16string marker;
  // A quoted word of the format without its blanks ("Uhr" of "H:mm 'Uhr'"), unless it names the hours
  // or minutes; empty when none.
  std::u16string literal;
  bool marker_seen = false;
};

// One pass over `format`: hours, a separator (":" when the format's own is neither ':' nor '.'), minutes
// and the designator, in either order, dropping seconds and other text.
TimeFormatParts SplitTimeFormat(std::u16string_view format);

// Fills `marker` for `parts`: the current time in the marker format, else the literal (not for the
// locales whose quoted words are part of the time, kLiteralTimeLocales), else hides it. E_INVALIDARG for
// a null element; a failed formatting gives the HRESULT of the last error.
platform::HRESULT ShowTimeMarker(const TimeFormatParts& parts, platform::LCID locale, framework::CText* marker);

// The locale's time format, split, with its marker shown in `marker` when that is not null. The hour and
// minute format comes back in `hour_minute`. E_FAIL when the locale has no time format.
platform::HRESULT ReduceLocaleTimeFormat(framework::CText* marker, std::u16string* hour_minute);

// The current local time in `picture` without seconds, for the user's locale; the HRESULT of the last
// error when it cannot be formatted.
platform::HRESULT FormatCurrentTime(std::u16string_view picture, std::u16string* text);

}  // namespace home
