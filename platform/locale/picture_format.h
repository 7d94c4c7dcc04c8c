#pragma once

// Turns a date or time picture into text (the pictures are described in date_time_format.h).

#include <string>
#include <string_view>

#include "platform/base/system_time.h"

namespace platform::locale {

enum class PictureKind { kDate, kTime };

struct TimeDesignators {
  std::u16string morning;
  std::u16string afternoon;
};

// Letters of the other kind are copied like any text. `no_seconds` leaves out the seconds and the text
// between them and the element before.
std::u16string FormatPicture(std::u16string_view picture, PictureKind kind, const SYSTEMTIME& time,
                             const TimeDesignators& designators, bool no_seconds);

}  // namespace platform::locale
