/*
 * Cuts the locale's time format into an hour and minute picture and a designator picture, then
 * formats the current time with them. ReduceLocaleTimeFormat reads the format, has it scanned one
 * character at a time, fills the marker element and hands back the hour and minute picture. The
 * caller passes that picture to FormatCurrentTime to get the text for its time element. Each scan
 * has its own splitter object, so no state is kept between calls.
 */
#include "home/plugins/clock/split_time_format.h"

#include <algorithm>
#include <array>

#include "framework/core/base/string_compare.h"
#include "framework/core/resources/last_error_result.h"
#include "home/plugins/views/visibility.h"
#include "platform/base/system_time.h"
#include "platform/clock/wall_time.h"
#include "platform/locale/date_time_format.h"

namespace home {
namespace {

// Norwegian (Bokmal and Nynorsk) write their quoted words into the time itself ("kl").
constexpr std::array<platform::LCID, 2> kLiteralTimeLocales = {0x0414, 0x0814};

// Quoted words that only spell out the hours or minutes and are dropped.
constexpr std::array<std::u16string_view, 3> kUnitLiterals = {u"H", u"M", u"MIN"};

// "h:mm tt" passes through the states in the order listed. "tt h:mm" goes from kBeforeHours to
// kMarker and back to kBeforeHours, then on through the hours and minutes.
enum class SplitState {
  kBeforeHours,
  kHours,
  kBeforeMinutes,
  kMinutes,
  kAfterMinutes,
  kMarker,
  kDone,
};

constexpr char16_t kQuote = u'\'';
constexpr char16_t kMarkerPicture = u't';
constexpr char16_t kMinutePicture = u'm';
constexpr char16_t kSeparator = u':';

// 'H' stands for the 24-hour clock and 'h' for the 12-hour one. The letter is copied as it is, so
// the split format keeps the locale's choice.
bool IsHourPicture(char16_t c) {
  return c == u'H' || c == u'h';
}

// The whole word must match, whatever its case: "h" and "min" are unit words, "Uhr" is not.
bool IsUnitLiteral(std::u16string_view literal) {
  return std::any_of(kUnitLiterals.begin(), kUnitLiterals.end(), [literal](std::u16string_view unit) {
    return framework::TextEquals(literal, unit, framework::CaseRule::kIgnore);
  });
}

// A small state machine over one format. It holds only a view, so the format must outlive it, and
// Run works once because it moves the parts out and does not rewind.
class TimeFormatSplitter {
 public:
  explicit TimeFormatSplitter(std::u16string_view format) : format_(format) {}

  TimeFormatParts Run() {
    while (position_ < format_.size() && state_ != SplitState::kDone) {
      // The position moves on before the character is handled, so TakeLiteral starts searching
      // after the opening quote and does not find that quote again.
      const char16_t c = format_[position_++];
      if (c == kQuote) {
        TakeLiteral();
      } else {
        Take(c);
      }
    }
    return std::move(parts_);
  }

 private:
  // Copies the quoted text up to the closing quote; a text that runs to the end ends the scan.
  void TakeLiteral() {
    const std::size_t close = format_.find(kQuote, position_);
    const std::u16string_view quoted =
        format_.substr(position_, close == std::u16string_view::npos ? std::u16string_view::npos : close - position_);
    // The scan is moved past the quoted text before the early return below. Otherwise the letters
    // of a skipped word, such as the h in "Uhr", would be read as pictures.
    position_ = close == std::u16string_view::npos ? format_.size() : close + 1;
    if (close == std::u16string_view::npos) {
      state_ = SplitState::kDone;
    }
    // The first word kept wins; later quoted words are dropped.
    if (!parts_.literal.empty()) {
      return;
    }
    for (const char16_t c : quoted) {
      // Blanks are left out, and the length stops at 259 so that a terminator still fits in
      // kTimeFormatChars.
      if (c != u' ' && parts_.literal.size() + 1 < kTimeFormatChars) {
        parts_.literal.push_back(c);
      }
    }
    // Clearing a unit word leaves room for a later one. "H'H'mm'Uhr'" drops the quoted H, keeps
    // "Uhr" and gives "H:mm" for the hours and minutes.
    if (IsUnitLiteral(parts_.literal)) {
      parts_.literal.clear();
    }
  }

  // Takes the first designator letter. The flag it sets decides whether the scan may end after the
  // minutes, and makes ShowTimeMarker prefer the designator to a literal.
  void TakeMarker() {
    parts_.marker.push_back(kMarkerPicture);
    parts_.marker_seen = true;
    state_ = SplitState::kMarker;
  }

  // Remembers that hours were found, so that TakeInMarker knows whether they are still to come
  // after the designator.
  void StartHours(char16_t c) {
    parts_.hour_minute.push_back(c);
    hours_seen_ = true;
    state_ = SplitState::kHours;
  }

  // Handles one unquoted character according to the state. Characters that a state does not expect
  // are dropped without an error.
  void Take(char16_t c) {
    switch (state_) {
      case SplitState::kBeforeHours:
        if (IsHourPicture(c)) {
          StartHours(c);
        } else if (c == kMarkerPicture) {
          TakeMarker();
        }
        break;
      case SplitState::kHours:
        TakeInHours(c);
        break;
      case SplitState::kBeforeMinutes:
        // Whatever lies between the separator and the minutes is passed over, so "H. mm" gives
        // "H.mm".
        if (c == kMinutePicture) {
          parts_.hour_minute.push_back(c);
          state_ = SplitState::kMinutes;
        }
        break;
      case SplitState::kMinutes:
        if (c == kMinutePicture) {
          parts_.hour_minute.push_back(c);
        } else if (parts_.marker_seen) {
          state_ = SplitState::kDone;
        } else {
          state_ = SplitState::kAfterMinutes;
          // The character that ended the minutes is looked at again because it may be the
          // designator itself. In "h:mmtt" the first t would otherwise be lost and the marker
          // would be "t" instead of "tt".
          Take(c);
        }
        break;
      case SplitState::kAfterMinutes:
        // Seconds and their separator are skipped here while the scan waits for a designator.
        if (c == kMarkerPicture) {
          TakeMarker();
        }
        break;
      case SplitState::kMarker:
        TakeInMarker(c);
        break;
      case SplitState::kDone:
        break;
    }
  }

  // Collects the hour letters; the first other character ends them and yields exactly one
  // separator. "H.mm" keeps its dot, while "H-mm" becomes "H:mm".
  void TakeInHours(char16_t c) {
    if (IsHourPicture(c)) {
      parts_.hour_minute.push_back(c);
      return;
    }
    // A minute picture right after the hours ("HHmm") still needs its separator, and is itself the first
    // minute picture.
    parts_.hour_minute.push_back(c == u':' || c == u'.' ? c : kSeparator);
    state_ = SplitState::kBeforeMinutes;
    if (c == kMinutePicture) {
      parts_.hour_minute.push_back(c);
      state_ = SplitState::kMinutes;
    }
  }

  void TakeInMarker(char16_t c) {
    if (c == kMarkerPicture) {
      parts_.marker.push_back(c);
      // A second letter completes the designator. The scan ends if the hours came first and
      // otherwise goes back to look for them.
      state_ = hours_seen_ ? SplitState::kDone : SplitState::kBeforeHours;
    } else if (IsHourPicture(c) && !hours_seen_) {
      // A one-letter designator before the hours ("t h:mm").
      StartHours(c);
    }
  }

  std::u16string_view format_;
  std::size_t position_ = 0;
  SplitState state_ = SplitState::kBeforeHours;
  bool hours_seen_ = false;
  TimeFormatParts parts_;
};

}  // namespace

TimeFormatParts SplitTimeFormat(std::u16string_view format) {
  return TimeFormatSplitter(format).Run();
}

// Reads the clock on each call. On failure the caller's text is left unchanged.
platform::HRESULT FormatCurrentTime(std::u16string_view picture, std::u16string* text) {
  platform::SYSTEMTIME now;
  platform::GetLocalTime(&now);
  std::array<char16_t, kTimeFormatChars> buffer{};
  const int written =
      platform::GetTimeFormat(platform::LOCALE_USER_DEFAULT, platform::TIME_NOSECONDS, &now, picture, buffer);
  if (written == 0) {
    // The last error is taken straight away, before another system call can replace it.
    return framework::LastErrorResult();
  }
  text->assign(buffer.data());
  return platform::S_OK;
}

// Chooses between three outcomes: a designator comes first, then a literal, and with neither the
// element is emptied and hidden.
platform::HRESULT ShowTimeMarker(const TimeFormatParts& parts, platform::LCID locale, framework::CText* marker) {
  if (!marker) {
    return platform::E_INVALIDARG;
  }
  const bool literal_shown = !parts.literal.empty() && std::find(kLiteralTimeLocales.begin(), kLiteralTimeLocales.end(),
                                                                 locale) == kLiteralTimeLocales.end();
  if (parts.marker_seen) {
    std::u16string designator;
    // Only the designator picture is formatted, so at 15:00 "tt" gives the locale's afternoon
    // designator and no digits.
    RETURN_IF_FAILED(FormatCurrentTime(parts.marker, &designator));
    RETURN_IF_FAILED(marker->SetText(designator));
  } else if (literal_shown) {
    RETURN_IF_FAILED(marker->SetText(parts.literal));
  } else {
    RETURN_IF_FAILED(marker->SetText(u""));
    return marker->SetVisibility(kHidden);
  }
  return marker->SetVisibility(kShown);
}

platform::HRESULT ReduceLocaleTimeFormat(framework::CText* marker, std::u16string* hour_minute) {
  const platform::LCID locale = platform::GetUserDefaultLCID();
  std::array<char16_t, kTimeFormatChars> format{};
  if (platform::GetLocaleInfo(platform::LOCALE_USER_DEFAULT, platform::LOCALE_STIMEFORMAT, format) == 0) {
    return platform::E_FAIL;
  }
  // Without a marker element the format is returned whole, not split. The designator and any
  // literal then stay in the time text instead of being lost.
  if (!marker) {
    hour_minute->assign(format.data());
    return platform::S_OK;
  }
  const TimeFormatParts parts = SplitTimeFormat(format.data());
  // The marker is filled first, and if that fails hour_minute keeps its former content.
  RETURN_IF_FAILED(ShowTimeMarker(parts, locale, marker));
  *hour_minute = parts.hour_minute;
  return platform::S_OK;
}

}  // namespace home
