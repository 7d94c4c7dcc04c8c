#include "home/plugins/appointments/calendar_page_data.h"

#include "home/host/util/display_style.h"
#include "home/host/util/image_references.h"
#include "home/host/util/launch_command.h"
#include "home/host/util/resource_modules.h"
#include "home/plugins/appointments/calendar_dates.h"
#include "platform/base/bounded_string.h"
#include "platform/base/format.h"
#include "platform/shell/shell.h"

namespace home {
namespace {

// The calendar application's shell target and its agenda argument.
constexpr char16_t kCalendarTarget[] = u":MSCALENDAR";
constexpr char16_t kAgendaArguments[] = u"-va";
constexpr char16_t kNewAppointmentArguments[] = u"-new";
constexpr char16_t kNewAppointmentImage[] = u"pzCalendar_addnewappointment";
constexpr char16_t kNoAppointmentsImage[] = u"pzCalendar_noappointments";

bool IsQuartz() {
  return GetDisplayStyle() == DisplayStyle::kQuartz;
}

platform::HRESULT SetCalendarString(CPage* page, CalendarString id, PropertyId property) {
  return SetPageString(page, LoadCalendarString(id), property, kCalendarStringChars);
}

}  // namespace

std::u16string LoadCalendarString(CalendarString id) {
  return platform::SHGetResourceString(GetResourceModule(), static_cast<platform::UINT>(id));
}

platform::HRESULT CCalendarPageData::Fill(platform::IAppointment* /*appointment*/) {
  return SetCalendarString(this, CalendarString::kSoftKey2, PropertyId::kSoftKey2Text);
}

platform::HRESULT CCalendarPageData::DoAction(PageAction action) {
  switch (action) {
    case PageAction::kSelect: {
      std::array<char16_t, kCalendarTextChars> arguments{};
      RETURN_IF_FAILED(GetLaunchArguments(arguments));
      return LaunchCommand(kCalendarTarget, arguments.data());
    }
    case PageAction::kSoftKey2:
      return LaunchCommand(kCalendarTarget, kAgendaArguments);
    default:
      return platform::E_NOTIMPL;
  }
}

platform::HRESULT CFixedCalendarPageData::LoadDefaultIcon() {
  RETURN_IF_FAILED(LoadIcon());
  // Without a configured image the page shows none.
  if (platform::Failed(GetClassImageName(kCalendarName, image_key_, default_picture_))) {
    default_picture_[0] = 0;
  }
  return platform::S_OK;
}

CNewAppointmentPageData::CNewAppointmentPageData() : CFixedCalendarPageData(kNewAppointmentImage) {}

platform::HRESULT CNewAppointmentPageData::Fill(platform::IAppointment* appointment) {
  RETURN_IF_FAILED(SetCalendarString(this, CalendarString::kPageTitle, PropertyId::kTitle));
  RETURN_IF_FAILED(SetCalendarString(this, CalendarString::kNewAppointmentLine,
                                     IsQuartz() ? PropertyId::kText6 : PropertyId::kText1));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kText2, nullptr));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, DefaultPicture()));
  return CCalendarPageData::Fill(appointment);
}

platform::HRESULT CNewAppointmentPageData::GetLaunchArguments(std::span<char16_t> buffer) {
  return platform::StringCchCopy(buffer, kNewAppointmentArguments);
}

CNoAppointmentsPageData::CNoAppointmentsPageData() : CFixedCalendarPageData(kNoAppointmentsImage) {}

platform::HRESULT CNoAppointmentsPageData::Fill(platform::IAppointment* appointment) {
  CalendarNow now;
  RETURN_IF_FAILED(GetCalendarNow(&now));
  std::array<char16_t, kCalendarTextChars> today{};
  std::array<char16_t, kCalendarTextChars> tomorrow{};
  RETURN_IF_FAILED(FormatShortDate(now.today, today));
  RETURN_IF_FAILED(FormatShortDate(now.Tomorrow(), tomorrow));
  std::array<char16_t, kCalendarTextChars> dates{};
  // An overlong result is cut to fit; that is no failure.
  static_cast<void>(platform::StringCchPrintf(dates, u"%s - %s", today.data(), tomorrow.data()));

  const bool quartz = IsQuartz();
  RETURN_IF_FAILED(SetCalendarString(this, CalendarString::kPageTitle, PropertyId::kTitle));
  RETURN_IF_FAILED(
      SetCalendarString(this, CalendarString::kNoAppointmentsLine, quartz ? PropertyId::kText4 : PropertyId::kText1));
  RETURN_IF_FAILED(
      SetPageString(this, dates.data(), quartz ? PropertyId::kText5 : PropertyId::kText2, kCalendarStringChars));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, DefaultPicture()));
  return CCalendarPageData::Fill(appointment);
}

platform::HRESULT CNoAppointmentsPageData::GetLaunchArguments(std::span<char16_t> buffer) {
  return platform::StringCchCopy(buffer, kAgendaArguments);
}

PropertyId CCalendarCondensedPageData::GetPropertyId(ViewKind view, bool in_text_panel, int number,
                                                     ElementKind element) const {
  if (element != ElementKind::kText) {
    return CPage::GetPropertyId(view, in_text_panel, number, element);
  }
  static constexpr PropertyId kLines[] = {PropertyId::kText1, PropertyId::kText2, PropertyId::kText3,
                                          PropertyId::kText4, PropertyId::kText5, PropertyId::kText6};
  if (number < 1 || number > static_cast<int>(std::size(kLines))) {
    return PropertyId::kNone;
  }
  return kLines[number - 1];
}

}  // namespace home
