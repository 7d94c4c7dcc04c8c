#pragma once

// Recurring appointments: which calendar days an appointment occurs on, and the pattern object that
// answers for it.

#include <optional>

#include "platform/base/ref_ptr.h"
#include "platform/pim/pim.h"
#include "platform/pim/pim_records.h"

namespace platform::pim {

// 31 December 9999, the last day variant time holds: the end of a pattern without one.
constexpr DATE kLastRepresentableDay = 2958465.0;

// The occurrence of `master` that starts on the calendar day of `day`: its times moved by whole days, no
// recurrence of its own. Nothing when none starts that day (also for a master that does not recur).
std::optional<AppointmentRecord> OccurrenceOn(const AppointmentRecord& master, DATE day);

// The start of the first occurrence and the end of the last (kLastRepresentableDay without an end).
DATE PatternStart(const AppointmentRecord& master);
DATE PatternEnd(const AppointmentRecord& master);

RefPtr<IRecurrencePattern> MakeRecurrencePattern(AppointmentRecord master);

}  // namespace platform::pim
