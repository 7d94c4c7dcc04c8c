#include "home/plugins/appointments/appointment_page_data.h"

#include <algorithm>

#include "home/host/util/display_style.h"
#include "home/host/util/image_references.h"
#include "platform/base/format.h"
#include "platform/base/message_format.h"

namespace home {
namespace {

// Pictures by conflict, all-day flag and busy status (free, tentative, busy, out of office).
constexpr const char16_t* kPictureKeys[2][2][4] = {
    {{u"pzCalendar_appt_free", u"pzCalendar_appt_tentative", u"pzCalendar_appt_busy", u"pzCalendar_appt_oof"},
     {u"pzCalendar_allday_free", u"pzCalendar_allday_tentative", u"pzCalendar_allday_busy", u"pzCalendar_allday_oof"}},
    {{u"pzCalendar_appt_free_conflict", u"pzCalendar_appt_tentative_conflict", u"pzCalendar_appt_busy_conflict",
      u"pzCalendar_appt_oof_conflict"},
     {u"pzCalendar_allday_free_conflict", u"pzCalendar_allday_tentative_conflict", u"pzCalendar_allday_busy_conflict",
      u"pzCalendar_allday_oof_conflict"}},
};

using CalendarText = std::array<char16_t, kCalendarTextChars>;

// A text built in a calendar buffer; cut to fit when overlong, which is no failure.
platform::HRESULT InsertInto(CalendarText* text, CalendarString format, std::u16string_view insert) {
  const platform::HRESULT hr = platform::FormatMessageInserts(*text, LoadCalendarString(format), nullptr, insert);
  return hr == platform::STRSAFE_E_INSUFFICIENT_BUFFER ? platform::S_OK : hr;
}

template <typename... Args>
void PrintInto(CalendarText* text, std::u16string_view format, const Args&... arguments) {
  static_cast<void>(platform::StringCchPrintf(*text, format, arguments...));
}

std::u16string_view View(const CalendarText& text) {
  return text.data();
}

int Sign(double difference) {
  return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

}  // namespace

long CAppointmentPageData::BusyStatus() const {
  if (busy_status_ < platform::kBusyStatusFree || busy_status_ > platform::kBusyStatusOutOfOffice) {
    return platform::kBusyStatusBusy;
  }
  return busy_status_;
}

platform::HRESULT CAppointmentPageData::Fill(platform::IAppointment* appointment) {
  if (!appointment) {
    return platform::E_INVALIDARG;
  }
  long oid = 0;
  platform::VARIANT_BOOL all_day = 0;
  std::u16string subject;
  RETURN_IF_FAILED(appointment->get_Oid(&oid));
  RETURN_IF_FAILED(appointment->get_AllDayEvent(&all_day));
  RETURN_IF_FAILED(appointment->get_Start(&start_));
  RETURN_IF_FAILED(appointment->get_End(&end_));
  RETURN_IF_FAILED(appointment->get_BusyStatus(&busy_status_));
  RETURN_IF_FAILED(appointment->get_Subject(&subject));
  oid_ = static_cast<platform::CEOID>(oid);
  all_day_ = all_day != 0;
  CalendarNow now;
  RETURN_IF_FAILED(GetCalendarNow(&now));
  RETURN_IF_FAILED(SetDayTitle(now));
  RETURN_IF_FAILED(SetPageString(this, subject, PropertyId::kText1, kCalendarStringChars));
  RETURN_IF_FAILED(FormatAppointmentTime(now, appointment));
  return CCalendarPageData::Fill(appointment);
}

platform::HRESULT CAppointmentPageData::SetDayTitle(const CalendarNow& now) {
  CalendarText date{};
  CalendarText title{};
  if (now.IsTomorrow(start_)) {
    RETURN_IF_FAILED(FormatShortDate(start_, date));
    RETURN_IF_FAILED(InsertInto(&title, CalendarString::kTomorrowFormat, View(date)));
  } else if ((start_ >= now.today && start_ < now.WindowEnd()) || SpansDays(all_day_, start_, end_)) {
    RETURN_IF_FAILED(FormatShortDate(now.today, date));
    RETURN_IF_FAILED(InsertInto(&title, CalendarString::kTodayTitle, View(date)));
  } else {
    return platform::E_FAIL;
  }
  return SetPageString(this, View(title), PropertyId::kTitle, kCalendarStringChars);
}

platform::HRESULT CAppointmentPageData::FormatAppointmentTime(const CalendarNow& now,
                                                              platform::IAppointment* appointment) {
  const bool quartz = GetDisplayStyle() == DisplayStyle::kQuartz;
  CalendarText start{};
  CalendarText end{};
  RETURN_IF_FAILED(FormatShortTime(start_, start));
  RETURN_IF_FAILED(FormatShortTime(end_, end));
  CalendarText first{};
  CalendarText second{};
  if (all_day_) {
    PrintInto(&first, u"%s", LoadCalendarString(CalendarString::kAllDayTime).c_str());
  } else if (SpansDays(false, start_, end_)) {
    const std::u16string spanning = LoadCalendarString(CalendarString::kSpanningTime);
    if (start_ >= now.today - 1 && start_ < now.Tomorrow()) {
      PrintInto(&first, u"%s-%s", start.data(), spanning.c_str());
    } else if (now.IsToday(end_)) {
      PrintInto(&first, u"%s-%s", spanning.c_str(), end.data());
    } else {
      PrintInto(&first, u"%s", spanning.c_str());
    }
  } else {
    PrintInto(&first, u"%s-%s", start.data(), end.data());
    PrintInto(&second, u"%s", start.data());
  }
  if (quartz || second[0] == 0) {
    second = first;
  }
  std::u16string location;
  if (std::char_traits<char16_t>::length(first.data()) + 2 < kCalendarTextChars || quartz) {
    RETURN_IF_FAILED(appointment->get_Location(&location));
  }
  if (!location.empty() && !quartz) {
    const CalendarText plain_first = first;
    const CalendarText plain_second = second;
    PrintInto(&first, u"%s (%s)", plain_first.data(), location.c_str());
    PrintInto(&second, u"%s (%s)", plain_second.data(), location.c_str());
  }
  CalendarText line{};
  if (now.IsTomorrow(start_)) {
    RETURN_IF_FAILED(InsertInto(&line, CalendarString::kTomorrowFormat, View(second)));
  } else {
    line = second;
  }
  RETURN_IF_FAILED(SetPageString(this, View(line), kAppointmentLine, kCalendarStringChars));
  if (quartz) {
    RETURN_IF_FAILED(SetPageString(this, now.IsTomorrow(start_) ? View(line) : View(first), PropertyId::kText2,
                                   kCalendarStringChars));
    return SetPageString(this, location, PropertyId::kText3, kCalendarStringChars);
  }
  return SetPageString(this, View(first), PropertyId::kText2, kCalendarStringChars);
}

platform::HRESULT CAppointmentPageData::GetLaunchArguments(std::span<char16_t> buffer) {
  CalendarNow now;
  RETURN_IF_FAILED(GetCalendarNow(&now));
  const platform::DATE day = DayOf(start_) <= now.today ? now.today : start_;
  return platform::StringCchPrintf(buffer, u"-d%lu -o%#x -appointment", DateNumber(day), oid_);
}

platform::HRESULT CAppointmentPageData::GetPicture(ImageRef* image) {
  const char16_t* key = kPictureKeys[conflict_ ? 1 : 0][all_day_ ? 1 : 0][BusyStatus()];
  std::array<char16_t, kCalendarTextChars> name{};
  RETURN_IF_FAILED(GetClassImageName(kCalendarName, key, name));
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, name.data()));
  return GetImageOfTag(this, image, PropertyId::kPicture);
}

int ComparePages(CAppointmentPageData& a, CAppointmentPageData& b, const CalendarNow& now) {
  if (DayOf(a.Start()) != DayOf(b.Start()) && now.IsTomorrow(std::max(a.Start(), b.Start()))) {
    return Sign(a.Start() - b.Start());
  }
  if (a.IsAllDay() != b.IsAllDay()) {
    return a.IsAllDay() ? -1 : 1;
  }
  if (a.Start() != b.Start()) {
    return Sign(a.Start() - b.Start());
  }
  if (a.End() != b.End()) {
    return Sign(a.End() - b.End());
  }
  if (a.BusyStatus() != b.BusyStatus()) {
    return a.BusyStatus() > b.BusyStatus() ? -1 : 1;
  }
  const int subjects = a.GetText1().compare(b.GetText1());
  if (subjects != 0) {
    return subjects < 0 ? -1 : 1;
  }
  if (a.GetOid() == b.GetOid()) {
    return 0;
  }
  return a.GetOid() < b.GetOid() ? -1 : 1;
}

}  // namespace home
