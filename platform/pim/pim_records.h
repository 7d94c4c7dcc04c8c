#pragma once

// The rows of the contacts and calendar store and of the call log, as the store keeps them.

#include <cstdint>
#include <string>

#include "platform/base/variant_time.h"
#include "platform/pim/pim_types.h"

namespace platform::pim {

struct ContactRecord {
  CEOID oid = 0;
  std::u16string name;
  std::u16string number;
  // The device path of the contact's picture file; empty for none.
  std::u16string picture;
};

enum class Recurrence : std::int64_t {
  kNone = 0,
  kDaily = 1,
  kWeekly = 2,
};

// Times in local variant time; an all-day appointment's start and end lie on midnights.
struct AppointmentRecord {
  CEOID oid = 0;
  std::u16string subject;
  std::u16string location;
  DATE start = 0;
  DATE end = 0;
  bool all_day = false;
  long busy_status = kBusyStatusBusy;
  Recurrence recurrence = Recurrence::kNone;
  // The last day an occurrence may start on (its time of day is not read); 0 for no end.
  DATE recurrence_until = 0;
};

// The kinds of call the log keeps.
enum class CallKind : std::int64_t {
  kMissed = 0,
  kIncoming = 1,
  kOutgoing = 2,
};

// Times are FILETIME ticks in universal time.
struct CallRecord {
  std::int64_t start = 0;
  std::int64_t end = 0;
  CallKind kind = CallKind::kMissed;
  std::u16string number;
  std::u16string name;
  // The kind of number, as the telephony strings name it ("w" for work, say); empty when unknown.
  std::u16string name_type;
  std::u16string note;
};

}  // namespace platform::pim
