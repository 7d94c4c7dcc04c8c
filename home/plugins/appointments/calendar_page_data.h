#pragma once

// The calendar's pages: CCalendarPageData is the base of the appointment, new-appointment and
// no-appointments pages; each names its store object id and the arguments with which select opens the
// calendar. The condensed page carries the row's two lines. The model makes and fills them on the UI
// thread.

#include <array>
#include <span>

#include "home/plugins/page.h"
#include "platform/pim/pim.h"

namespace home {

// The model's name, which is also the pages' class for their images.
constexpr char16_t kCalendarName[] = u"CAppointments";

// The calendar's texts in the general resource module.
enum class CalendarString : platform::UINT {
  kSoftKey2 = 1900,
  kSpanningTime = 1901,  // time text of a timed appointment over several days
  kPageTitle = 1902,     // the new-appointment and no-appointments pages
  kNoAppointmentsLine = 1903,
  kNewAppointmentLine = 1904,
  kTodayTitle = 1905,      // insert: today's short date
  kTomorrowFormat = 1906,  // insert: a date (title) or a time text (appointment line)
  kAllDayTime = 1907,
};

// The line the row shows under an appointment's subject.
constexpr PropertyId kAppointmentLine = MakePropertyId(0x1093);

// Texts are built in this many characters and set with kCalendarStringChars.
constexpr std::size_t kCalendarTextChars = 260;
constexpr std::size_t kCalendarStringChars = 80;

// The object ids of the two fixed pages.
constexpr platform::CEOID kNoAppointmentsOid = 0xFFFFFFFF;
constexpr platform::CEOID kNewAppointmentOid = 0xFFFFFFFE;

// A calendar text; empty when the module or the string is missing.
std::u16string LoadCalendarString(CalendarString id);

class CCalendarPageData : public CPage {
 public:
  CCalendarPageData() : CPage(kCalendarName) {}

  // Sets the page's texts; the base sets the soft-key-2 text.
  virtual platform::HRESULT Fill(platform::IAppointment* appointment);
  virtual platform::CEOID GetOid() const = 0;
  virtual platform::HRESULT GetLaunchArguments(std::span<char16_t> buffer) = 0;

  // Select opens the calendar with the page's arguments, soft key 2 its agenda; E_NOTIMPL otherwise.
  platform::HRESULT DoAction(PageAction action) override;

 protected:
  ~CCalendarPageData() override = default;
};

// The two fixed pages share their picture: a class image of the calendar, when one is configured.
class CFixedCalendarPageData : public CCalendarPageData {
 public:
  explicit CFixedCalendarPageData(const char16_t* image_key) : image_key_(image_key) {}

  platform::HRESULT LoadDefaultIcon() override;

 protected:
  ~CFixedCalendarPageData() override = default;
  const char16_t* DefaultPicture() const { return default_picture_.data(); }

 private:
  const char16_t* image_key_;
  std::array<char16_t, kCalendarTextChars> default_picture_{};
};

class CNewAppointmentPageData final : public CFixedCalendarPageData {
 public:
  CNewAppointmentPageData();
  platform::HRESULT Fill(platform::IAppointment* appointment) override;
  platform::CEOID GetOid() const override { return kNewAppointmentOid; }
  platform::HRESULT GetLaunchArguments(std::span<char16_t> buffer) override;

 private:
  ~CNewAppointmentPageData() override = default;
};

class CNoAppointmentsPageData final : public CFixedCalendarPageData {
 public:
  CNoAppointmentsPageData();
  platform::HRESULT Fill(platform::IAppointment* appointment) override;
  platform::CEOID GetOid() const override { return kNoAppointmentsOid; }
  platform::HRESULT GetLaunchArguments(std::span<char16_t> buffer) override;

 private:
  ~CNoAppointmentsPageData() override = default;
};

// The row: text elements 1 to 6 show the first and second line and lines 3 to 6.
class CCalendarCondensedPageData final : public CPage {
 public:
  CCalendarCondensedPageData() : CPage(kCalendarName) {}
  PropertyId GetPropertyId(ViewKind view, bool in_text_panel, int number, ElementKind element) const override;

 private:
  ~CCalendarCondensedPageData() override = default;
};

}  // namespace home
