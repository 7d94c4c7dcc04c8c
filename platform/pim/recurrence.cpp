/*
 * Works out an appointment's occurrences by arithmetic on day numbers, a DATE counting days with
 * the time of day as its fraction. No list of occurrences is built: each question is answered from
 * the master record. The pattern object holds a master record of its own and passes each question
 * on to the free functions below.
 */
#include "platform/pim/recurrence.h"

#include <cmath>

#include "platform/base/com_object.h"
#include "platform/pim/pim_items.h"

namespace platform::pim {
namespace {

constexpr double kDaysInWeek = 7.0;

double DayOf(DATE time) {
  return std::floor(time);
}

// Days between occurrences.
double Period(Recurrence recurrence) {
  // Whatever is not weekly steps by one day, kNone included, so OccurrenceOn rules kNone out
  // before it asks.
  return recurrence == Recurrence::kWeekly ? kDaysInWeek : 1.0;
}

class Pattern final : public ComObject<IRecurrencePattern> {
 public:
  explicit Pattern(AppointmentRecord master) : master_(std::move(master)) {}

  HRESULT get_PatternStartDate(DATE* start) override {
    if (!start) {
      return E_POINTER;
    }
    *start = PatternStart(master_);
    return S_OK;
  }
  HRESULT get_PatternEndDate(DATE* end) override {
    if (!end) {
      return E_POINTER;
    }
    *end = PatternEnd(master_);
    return S_OK;
  }
  HRESULT GetOccurrence(DATE date, IAppointment** occurrence) override {
    if (!occurrence) {
      return E_POINTER;
    }
    *occurrence = nullptr;
    std::optional<AppointmentRecord> found = OccurrenceOn(master_, date);
    if (!found) {
      return PimNotFound();
    }
    return MakeAppointmentItem(std::move(*found))
        ->QueryInterface(IAppointment::kIid, reinterpret_cast<void**>(occurrence));
  }

 private:
  AppointmentRecord master_;
};

}  // namespace

std::optional<AppointmentRecord> OccurrenceOn(const AppointmentRecord& master, DATE day) {
  if (master.recurrence == Recurrence::kNone || !std::isfinite(day)) {
    return std::nullopt;
  }
  const double first = DayOf(master.start);
  const double offset = DayOf(day) - first;
  // The last day counts in full, whatever time recurrence_until carries; zero means the pattern
  // has no end.
  const bool after_end = master.recurrence_until != 0 && DayOf(day) > DayOf(master.recurrence_until);
  // A weekly master starting on day 45000 occurs on 45014 (offset 14, remainder 0) but not on
  // 45015 (remainder 1).
  if (offset < 0 || after_end || std::fmod(offset, Period(master.recurrence)) != 0) {
    return std::nullopt;
  }
  AppointmentRecord occurrence = master;
  occurrence.start += offset;
  occurrence.end += offset;
  // Makes the copy a single appointment: OccurrenceOn finds nothing when given it as a master.
  occurrence.recurrence = Recurrence::kNone;
  occurrence.recurrence_until = 0;
  return occurrence;
}

DATE PatternStart(const AppointmentRecord& master) {
  return master.start;
}

DATE PatternEnd(const AppointmentRecord& master) {
  if (master.recurrence_until == 0) {
    return kLastRepresentableDay;
  }
  const double period = Period(master.recurrence);
  // Goes back from the until day to the last day the pattern hits: weekly from 45000 until 45017
  // gives floor(17 / 7) * 7 = 14.
  const double last = std::floor((DayOf(master.recurrence_until) - DayOf(master.start)) / period) * period;
  // An until day before the start gives a negative shift; held at 0, it leaves the end of the
  // first occurrence.
  return master.end + std::max(last, 0.0);
}

RefPtr<IRecurrencePattern> MakeRecurrencePattern(AppointmentRecord master) {
  return MakeRef<Pattern>(std::move(master));
}

}  // namespace platform::pim
