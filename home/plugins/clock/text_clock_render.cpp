// The text clock view's date texts and its state for test tools.

#include <array>

#include "framework/core/host/text.h"
#include "home/plugins/clock/text_clock_view.h"
#include "home/plugins/views/visibility.h"
#include "platform/clock/wall_time.h"
#include "platform/locale/date_time_format.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr std::size_t kShortDateChars = 100;
constexpr std::size_t kDayNameChars = 260;
constexpr char16_t kDayNamePicture[] = u"dddd";

// Pairs the name of an element in the layout with the registry value its state is saved in.
struct SavedElement {
  const char16_t* element;
  const char16_t* value;
};

constexpr SavedElement kSavedElements[] = {
    {u"Time", u"LocalTime"}, {u"Date", u"Date"}, {u"Network Name", u"NetworkName"}, {u"WiFi", u"Wi-Fi"}};
// Kept out of the table because its value is written even when the layout has no such element; a
// missing element from the table is just skipped.
constexpr SavedElement kDayOfWeek = {u"Day of Week", u"DayOfWeek"};

// The page-view flags test tools read; here all follow the clock's own visibility.
constexpr const char16_t* kVisibilityFlags[] = {u"TextPanelVisible",      u"TitleVisible",     u"Line1Visible",
                                                u"Line2Visible",          u"Line2IconVisible", u"PictureVisible",
                                                u"Line1BackGroundVisible"};

// The cast relies on the class name passed to FindChild. The root must not be null here, while the
// result can be, so callers test it before use.
framework::CText* TextOf(framework::CControl* root, std::u16string_view name) {
  return static_cast<framework::CText*>(root->FindChild(name, u"CText"));
}

// The element is hidden while its text changes. If SetText fails, it stays hidden and does not
// show the old text.
platform::HRESULT ShowText(framework::CText* element, std::u16string_view text) {
  RETURN_IF_FAILED(element->SetVisibility(kHidden));
  RETURN_IF_FAILED(element->SetText(text));
  return element->SetVisibility(kShown);
}

}  // namespace

// Takes its own reading of the clock and fills the elements the layout has. A missing element or a
// date that cannot be formatted is passed over; a failing element call ends the method.
platform::HRESULT CTextClockView::RenderDate() {
  if (!root_) {
    return platform::E_POINTER;
  }
  platform::SYSTEMTIME now;
  platform::GetLocalTime(&now);
  std::array<char16_t, kShortDateChars> date{};
  framework::CText* date_text = TextOf(root_.Get(), u"Date");
  // The element is tested first, so no date is formatted for a layout without one.
  if (date_text &&
      platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, platform::DATE_SHORTDATE, &now, u"", date) != 0) {
    RETURN_IF_FAILED(ShowText(date_text, date.data()));
  }
  if (framework::CText* network = TextOf(root_.Get(), u"Network Name")) {
    RETURN_IF_FAILED(ShowText(network, operator_text_.data()));
  }
  if (framework::CText* wifi = TextOf(root_.Get(), u"WiFi")) {
    // Hidden before the text is tested, so that an empty Wi-Fi text leaves the element out of
    // sight.
    RETURN_IF_FAILED(wifi->SetVisibility(kHidden));
    if (wifi_text_[0] != 0) {
      RETURN_IF_FAILED(ShowText(wifi, wifi_text_.data()));
    }
  }
  std::array<char16_t, kDayNameChars> day{};
  framework::CText* day_text = TextOf(root_.Get(), kDayOfWeek.element);
  // The flags are 0 because the day name picture alone decides the form.
  if (day_text && platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, 0, &now, kDayNamePicture, day) != 0) {
    RETURN_IF_FAILED(ShowText(day_text, day.data()));
  }
  return platform::S_OK;
}

// Needs a shown clock with its elements attached; otherwise nothing is written and S_FALSE is
// returned. A failure part way leaves the values already written in place.
platform::HRESULT CTextClockView::SaveToRegistry(platform::HKEY key) {
  if (!shown_ || !root_) {
    return platform::S_FALSE;
  }
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", u"ClockVisible", 1));
  for (const SavedElement& saved : kSavedElements) {
    if (framework::CControl* element = root_->FindDescendant(saved.element)) {
      RETURN_IF_FAILED(element->SaveToRegistry(key, saved.value, true));
    }
  }
  if (framework::CControl* day = root_->FindDescendant(kDayOfWeek.element)) {
    RETURN_IF_FAILED(day->SaveToRegistry(key, kDayOfWeek.value, true));
  } else {
    // The empty string replaces a day name that an earlier save may have left in the key.
    RETURN_IF_FAILED(platform::RegistrySetString(key, u"", kDayOfWeek.value, u""));
  }
  RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", u"AlarmSet", alarm_set_ ? 1 : 0));
  // The root's visibility is read once and written as 0 or 1 to each flag, so the flags always
  // agree within one save.
  const platform::DWORD visible = root_->GetVisibility() != 0 ? 1 : 0;
  for (const char16_t* flag : kVisibilityFlags) {
    RETURN_IF_FAILED(platform::RegistrySetDWORD(key, u"", flag, visible));
  }
  return platform::S_OK;
}

}  // namespace home
