// The digit clock's pictures and texts for the shown time, and its state for test tools.

#include <string_view>

#include "home/plugins/clock/digit_clock_view.h"
#include "platform/clock/wall_time.h"
#include "platform/locale/date_time_format.h"
#include "platform/locale/locale.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// The size includes the terminator, so an answer of up to 259 characters fits.
constexpr std::size_t kLocaleAnswerChars = 260;
constexpr std::size_t kShortDateChars = 100;
constexpr std::size_t kDayNameChars = 260;
constexpr std::size_t kSavedTextChars = 260;
// This picture asks GetDateFormat for the full day name in the user's language, such as "Monday"
// for an English locale.
constexpr char16_t kDayNamePicture[] = u"dddd";
// Designators longer than this do not fit beside the digits.
constexpr std::size_t kDesignatorMaxChars = 2;
// It serves twice: hours below it are morning, and it is the number a twelve-hour clock shows for
// both midnight and midday.
constexpr int kNoon = 12;
constexpr int kDigitBase = 10;

// The locale's answer to a yes-or-no question: "0" or "1", anything else fails.
platform::HRESULT LocaleFlag(platform::LCTYPE type, bool* flag) {
  std::array<char16_t, kLocaleAnswerChars> answer{};
  // GetLocaleInfo returns the number of characters written, so 0 means failure. The caller's flag
  // is then left untouched.
  if (platform::GetLocaleInfo(platform::LOCALE_USER_DEFAULT, type, answer) == 0) {
    return platform::E_FAIL;
  }
  // Building the view from the pointer ends it at the terminator. A view of the whole array would
  // carry its trailing zeros and equal neither "0" nor "1".
  const std::u16string_view text(answer.data());
  if (text != u"0" && text != u"1") {
    return platform::E_FAIL;
  }
  *flag = text == u"1";
  return platform::S_OK;
}

// Pairs a part whose text is saved with the registry value that receives it.
struct SavedText {
  DigitClockPart part;
  const char16_t* value;
};

// SaveToRegistry walks this table in order and stops at the first failure, so the rows before a
// failing one are already written.
constexpr SavedText kSavedTexts[] = {
    {DigitClockPart::kAmPm, u"AMPM"},
    {DigitClockPart::kDate, u"Date"},
    {DigitClockPart::kOperator, u"NetworkName"},
    {DigitClockPart::kWifi, u"Wi-Fi"},
    {DigitClockPart::kDayOfWeek, u"DayOfWeek"},
};

// Pairs a digit position with its registry value. The value holds a number found from the picture
// on show, not a text.
struct SavedDigit {
  DigitClockPart part;
  const char16_t* value;
};

// The separator has no row because ShownDigit recognizes digits and the blank picture only.
constexpr SavedDigit kSavedDigits[] = {
    {DigitClockPart::kHour1, u"Hour1"},
    {DigitClockPart::kHour2, u"Hour2"},
    {DigitClockPart::kMinute1, u"Minute1"},
    {DigitClockPart::kMinute2, u"Minute2"},
};

}  // namespace

// A hidden clock is redrawn only when forced. S_OK is returned for the skipped case too, so a
// caller cannot tell it from a redraw.
platform::HRESULT CDigitClockView::Refresh(bool force) {
  if (!shown_ && !force) {
    return platform::S_OK;
  }
  return RenderNow();
}

// Reads the clock once for both halves. Time and date thus describe the same instant, and 0:00
// cannot appear beside the previous day's date.
platform::HRESULT CDigitClockView::RenderNow() {
  platform::GetLocalTime(&shown_time_);
  RETURN_IF_FAILED(RenderTime());
  return RenderDate();
}

// Draws shown_time_ without reading the clock, so RenderNow must have filled it. Both locale flags
// are read before any part changes, and a locale failure therefore leaves the old picture whole.
platform::HRESULT CDigitClockView::RenderTime() {
  bool twenty_four_hour = false;
  bool leading_zero = false;
  RETURN_IF_FAILED(LocaleFlag(platform::LOCALE_ITIME, &twenty_four_hour));
  RETURN_IF_FAILED(LocaleFlag(platform::LOCALE_ITLZERO, &leading_zero));
  // Kept in a member because ShowAll uses it later to decide whether the designator is brought up.
  twelve_hour_ = !twenty_four_hour;
  int hour = shown_time_.wHour;
  if (twelve_hour_) {
    // The designator needs the 24-hour value, so this comes before the hour is reduced: 15 must
    // still be 15 here, not 3.
    RETURN_IF_FAILED(ShowAmPm(hour));
    // 0 becomes 12, 12 stays 12, and 13 becomes 1.
    hour = hour > kNoon ? hour - kNoon : (hour == 0 ? kNoon : hour);
  } else {
    RETURN_IF_FAILED(PartOf(DigitClockPart::kAmPm).Hide());
  }
  RETURN_IF_FAILED(ShowAlarm());
  const int tens = hour / kDigitBase;
  const int blank = static_cast<int>(DigitImage::kBlank);
  // A digit's value is also its image index. At 9:05 without a leading zero the parts become
  // blank, 9, separator, 0, 5; with one, the first part shows 0 instead.
  RETURN_IF_FAILED(SetDigit(DigitClockPart::kHour1, tens == 0 && !leading_zero ? blank : tens));
  RETURN_IF_FAILED(SetDigit(DigitClockPart::kHour2, hour % kDigitBase));
  RETURN_IF_FAILED(SetDigit(DigitClockPart::kSeparator, static_cast<int>(DigitImage::kSeparator)));
  RETURN_IF_FAILED(SetDigit(DigitClockPart::kMinute1, shown_time_.wMinute / kDigitBase));
  return SetDigit(DigitClockPart::kMinute2, shown_time_.wMinute % kDigitBase);
}

// Expects the hour as 0 to 23. Hours 0 to 11 take the morning designator and 12 to 23 the
// afternoon one.
platform::HRESULT CDigitClockView::ShowAmPm(int hour) {
  const bool morning = hour < kNoon;
  std::array<char16_t, kLocaleAnswerChars> designator{};
  if (platform::GetLocaleInfo(platform::LOCALE_USER_DEFAULT, morning ? platform::LOCALE_S1159 : platform::LOCALE_S2359,
                              designator) == 0) {
    return platform::E_FAIL;
  }
  std::u16string_view text(designator.data());
  // A three-letter designator, for example, is replaced by "AM" or "PM". An empty one passes the
  // test and is shown as empty text.
  if (text.size() > kDesignatorMaxChars) {
    text = morning ? u"AM" : u"PM";
  }
  CElementHolder& am_pm = PartOf(DigitClockPart::kAmPm);
  RETURN_IF_FAILED(am_pm.Show());
  return am_pm.SetText(text, false);
}

// Brings the alarm picture in line with alarm_set_, which is read elsewhere. RenderTime calls it
// on each pass, so a changed flag shows with the next redraw.
platform::HRESULT CDigitClockView::ShowAlarm() {
  CElementHolder& alarm = PartOf(DigitClockPart::kAlarm);
  if (!alarm_set_) {
    return alarm.Hide();
  }
  // An alarm set while the clock was hidden must come up in full, whatever the picture shown before.
  RETURN_IF_FAILED(SetDigit(DigitClockPart::kAlarm, static_cast<int>(DigitImage::kAlarm)));
  RETURN_IF_FAILED(alarm.SetOpacity(kLumenFullOpacity));
  return alarm.Show();
}

// Puts the picture with the given index on a part and fades it in if it differs from the one
// already there.
platform::HRESULT CDigitClockView::SetDigit(DigitClockPart part, int image) {
  CElementHolder& holder = PartOf(part);
  platform::RefPtr<platform::ILatticeContent> shown;
  RETURN_IF_FAILED(holder.GetImage(&shown));
  platform::ILatticeImageContent* wanted = Image(image);
  // Pictures are compared by pointer. From 12:34 to 12:35 only the last digit differs, so the
  // other parts return here and do not fade again.
  if (shown.Get() == wanted) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(holder.SetImage(wanted));
  platform::RefPtr<platform::ILatticeClock> clock;
  // The fade needs both the metrics and a clock from the element. Without either, the new picture
  // is simply in place at once, and that counts as success.
  if (metrics_ && platform::Succeeded(holder.GetElement()->GetClock(clock.Put())) && clock) {
    return holder.FadeIn(static_cast<platform::DWORD>(metrics_->digit_fade_timing), metrics_->digit_fade_start, nullptr,
                         nullptr);
  }
  return platform::S_OK;
}

// Writes the texts around the digits from shown_time_ and the stored names. A date or day name
// that cannot be formatted keeps its former text and the rest goes on, while a failing SetText
// ends the method.
platform::HRESULT CDigitClockView::RenderDate() {
  std::array<char16_t, kShortDateChars> date{};
  if (platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, platform::DATE_SHORTDATE, &shown_time_, {}, date) != 0) {
    RETURN_IF_FAILED(PartOf(DigitClockPart::kDate).SetText(date.data(), false));
  }
  RETURN_IF_FAILED(PartOf(DigitClockPart::kOperator).SetText(operator_name_.data(), false));
  // Written even when empty, so that the Wi-Fi text goes when Wi-Fi does.
  RETURN_IF_FAILED(PartOf(DigitClockPart::kWifi).SetText(zone_text_.data(), false));
  std::array<char16_t, kDayNameChars> day{};
  // The flags are 0 because the picture alone decides the form; DATE_SHORTDATE above is used
  // without a picture.
  if (platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, 0, &shown_time_, kDayNamePicture, day) != 0) {
    RETURN_IF_FAILED(PartOf(DigitClockPart::kDayOfWeek).SetText(day.data(), false));
  }
  return platform::S_OK;
}

// Brings up the container and the parts that apply at full opacity. A shown clock is first redrawn
// from the stored time, not from a new reading.
platform::HRESULT CDigitClockView::ShowAll() {
  if (shown_) {
    // Runs before the parts are shown because it refreshes twelve_hour_, which is tested further
    // down.
    RETURN_IF_FAILED(RenderTime());
    RETURN_IF_FAILED(RenderDate());
  }
  RETURN_IF_FAILED(PartOf(DigitClockPart::kContainer).Show());
  const auto show = [this](DigitClockPart part) {
    // Opacity is set before Show so that the part does not appear at whatever opacity it had
    // before.
    RETURN_IF_FAILED(PartOf(part).SetOpacity(kLumenFullOpacity));
    return PartOf(part).Show();
  };
  for (DigitClockPart part :
       {DigitClockPart::kHour1, DigitClockPart::kHour2, DigitClockPart::kSeparator, DigitClockPart::kMinute1,
        DigitClockPart::kMinute2, DigitClockPart::kDate, DigitClockPart::kDayOfWeek, DigitClockPart::kOperator}) {
    RETURN_IF_FAILED(show(part));
  }
  // The designator and the alarm stay out of the list above because RenderTime and ShowAlarm hide
  // them when they do not apply. Showing them unconditionally would undo that.
  if (twelve_hour_) {
    RETURN_IF_FAILED(show(DigitClockPart::kAmPm));
  }
  if (alarm_set_) {
    RETURN_IF_FAILED(show(DigitClockPart::kAlarm));
  }
  return show(DigitClockPart::kWifi);
}

// Works backwards from SetDigit: it takes the picture on the part and searches for the index that
// yields the same pointer.
platform::HRESULT CDigitClockView::ShownDigit(DigitClockPart part, platform::DWORD* digit) const {
  platform::RefPtr<platform::ILatticeContent> shown;
  RETURN_IF_FAILED(Part(part).GetImage(&shown));
  // The blank picture is reported as kBlankDigit, not as its image index, so a reader can tell an
  // empty tens place from a 0.
  if (shown && shown.Get() == Image(static_cast<int>(DigitImage::kBlank))) {
    *digit = kBlankDigit;
    return platform::S_OK;
  }
  // The indexes below kBlank are the digits themselves, so the matching index is the answer.
  for (int index = 0; index < static_cast<int>(DigitImage::kBlank); ++index) {
    if (shown && shown.Get() == Image(index)) {
      *digit = static_cast<platform::DWORD>(index);
      return platform::S_OK;
    }
  }
  // Reached when the part has no picture or one that is neither a digit nor the blank.
  // SaveToRegistry then stops with this error.
  return platform::E_FAIL;
}

// Saves what the parts actually show instead of computing it again from the time. A hidden clock
// writes nothing and gives S_FALSE, which still counts as success.
platform::HRESULT CDigitClockView::SaveToRegistry(platform::HKEY key) {
  if (!shown_) {
    return platform::S_FALSE;
  }
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, {}, u"ClockVisible", 1));
  for (const SavedText& saved : kSavedTexts) {
    std::array<char16_t, kSavedTextChars> text{};
    RETURN_IF_FAILED(Part(saved.part).GetText(text));
    RETURN_IF_FAILED(platform::RegistrySetString(key, {}, saved.value, text.data()));
  }
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, {}, u"AlarmSet", alarm_set_ ? 1 : 0));
  for (const SavedDigit& saved : kSavedDigits) {
    platform::DWORD digit = 0;
    RETURN_IF_FAILED(ShownDigit(saved.part, &digit));
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, {}, saved.value, digit));
  }
  platform::LONG width = 0;
  platform::LONG height = 0;
  // The picture size is optional: without a picture or a readable size, the two values are not
  // written and the save still succeeds.
  if (picture_ && platform::Succeeded(picture_->GetImageSize(&width, &height))) {
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, {}, u"PictureSizeX", static_cast<platform::DWORD>(width)));
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, {}, u"PictureSizeY", static_cast<platform::DWORD>(height)));
  }
  return platform::S_OK;
}

}  // namespace home
