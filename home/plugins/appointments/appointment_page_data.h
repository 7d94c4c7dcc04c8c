#pragma once

// CAppointmentPageData: one occurrence of an appointment. It keeps what the model sorts and compares
// (object id, all-day flag, start, end, busy status, the conflict mark the model sets) and shows the
// subject, a day title and time texts made by the calendar's date rules, and a picture by busy status,
// all-day flag and conflict.

#include "home/plugins/appointments/calendar_dates.h"
#include "home/plugins/appointments/calendar_page_data.h"

namespace home {

class CAppointmentPageData final : public CCalendarPageData {
 public:
  // Reads the appointment and sets every text; the first failure is returned.
  platform::HRESULT Fill(platform::IAppointment* appointment) override;
  platform::CEOID GetOid() const override { return oid_; }
  // "-d<date> -o<object id> -appointment": today's date for an appointment that started today or
  // earlier, else its start's.
  platform::HRESULT GetLaunchArguments(std::span<char16_t> buffer) override;
  platform::HRESULT GetPicture(ImageRef* image) override;

  bool IsAllDay() const { return all_day_; }
  platform::DATE Start() const { return start_; }
  platform::DATE End() const { return end_; }
  // A status the store does not define counts as busy.
  long BusyStatus() const;
  bool IsFree() const { return BusyStatus() == platform::kBusyStatusFree; }
  void SetConflict(bool conflict) { conflict_ = conflict; }

 private:
  ~CAppointmentPageData() override = default;

  platform::HRESULT SetDayTitle(const CalendarNow& now);
  platform::HRESULT FormatAppointmentTime(const CalendarNow& now, platform::IAppointment* appointment);

  platform::CEOID oid_ = 0;
  bool all_day_ = false;
  platform::DATE start_ = 0;
  platform::DATE end_ = 0;
  long busy_status_ = platform::kBusyStatusBusy;
  bool conflict_ = false;
};

// Negative when `a` comes before `b`, positive after, 0 for the same page: pages of different days of
// which the later one is tomorrow by start; else all-day first; then by start, by end, the higher busy
// status, the subject and the object id.
int ComparePages(CAppointmentPageData& a, CAppointmentPageData& b, const CalendarNow& now);

}  // namespace home
