#include "platform/locale/picture_format.h"

#include <string>

#include "platform/locale/calendar_names.h"

namespace platform::locale {
namespace {

constexpr char16_t kQuote = u'\'';
constexpr WORD kHoursInHalfDay = 12;
constexpr WORD kCentury = 100;

std::u16string Digits(unsigned value, std::size_t least_digits) {
  std::string text = std::to_string(value);
  if (text.size() < least_digits) {
    text.insert(0, least_digits - text.size(), '0');
  }
  return {text.begin(), text.end()};
}

bool IsElementLetter(char16_t letter, PictureKind kind) {
  if (kind == PictureKind::kDate) {
    return letter == u'd' || letter == u'M' || letter == u'y';
  }
  return letter == u'h' || letter == u'H' || letter == u'm' || letter == u's' || letter == u't';
}

std::u16string DateElement(char16_t letter, std::size_t repeat, const SYSTEMTIME& time) {
  switch (letter) {
    case u'd':
      if (repeat >= 4) {
        return DayName(time.wDayOfWeek, NameForm::kFull);
      }
      return repeat == 3 ? DayName(time.wDayOfWeek, NameForm::kAbbreviated) : Digits(time.wDay, repeat);
    case u'M':
      if (repeat >= 4) {
        return MonthName(time.wMonth, NameForm::kFull);
      }
      return repeat == 3 ? MonthName(time.wMonth, NameForm::kAbbreviated) : Digits(time.wMonth, repeat);
    default:  // y
      return repeat >= 3 ? Digits(time.wYear, 4) : Digits(time.wYear % kCentury, repeat);
  }
}

std::u16string TimeElement(char16_t letter, std::size_t repeat, const SYSTEMTIME& time,
                           const TimeDesignators& designators) {
  const std::size_t width = repeat >= 2 ? 2 : 1;
  switch (letter) {
    case u'h': {
      const WORD hour = time.wHour % kHoursInHalfDay;
      return Digits(hour == 0 ? kHoursInHalfDay : hour, width);
    }
    case u'H':
      return Digits(time.wHour, width);
    case u'm':
      return Digits(time.wMinute, width);
    case u's':
      return Digits(time.wSecond, width);
    default: {  // t
      const std::u16string& designator = time.wHour < kHoursInHalfDay ? designators.morning : designators.afternoon;
      return repeat >= 2 ? designator : designator.substr(0, 1);
    }
  }
}

// Copies the quoted text that starts at `quote` and returns the index after it. A doubled quote, inside
// quoted text or alone, stands for one quote; text left open runs to the end of the picture.
std::size_t CopyQuoted(std::u16string_view picture, std::size_t quote, std::u16string* result) {
  std::size_t index = quote + 1;
  if (index < picture.size() && picture[index] == kQuote) {
    result->push_back(kQuote);
    return index + 1;
  }
  while (index < picture.size()) {
    if (picture[index] != kQuote) {
      result->push_back(picture[index++]);
    } else if (index + 1 < picture.size() && picture[index + 1] == kQuote) {
      result->push_back(kQuote);
      index += 2;
    } else {
      return index + 1;
    }
  }
  return index;
}

}  // namespace

std::u16string FormatPicture(std::u16string_view picture, PictureKind kind, const SYSTEMTIME& time,
                             const TimeDesignators& designators, bool no_seconds) {
  std::u16string result;
  // Where the text after the last element began: seconds that are left out take it with them.
  std::size_t after_element = 0;
  std::size_t index = 0;
  while (index < picture.size()) {
    const char16_t unit = picture[index];
    if (unit == kQuote) {
      index = CopyQuoted(picture, index, &result);
      continue;
    }
    if (!IsElementLetter(unit, kind)) {
      result.push_back(unit);
      ++index;
      continue;
    }
    std::size_t repeat = 0;
    while (index < picture.size() && picture[index] == unit) {
      ++repeat;
      ++index;
    }
    if (kind == PictureKind::kTime && unit == u's' && no_seconds) {
      result.resize(after_element);
      continue;
    }
    result +=
        kind == PictureKind::kDate ? DateElement(unit, repeat, time) : TimeElement(unit, repeat, time, designators);
    after_element = result.size();
  }
  return result;
}

}  // namespace platform::locale
