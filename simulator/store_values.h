#pragma once

// The values of the store commands' arguments: times or bare dates, counts, and an appointment's
// optional words.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/system_time.h"
#include "platform/pim/pim_records.h"

namespace simulator {

struct ScriptTimeOrDate {
  platform::SYSTEMTIME time;
  bool date_only = false;  // YYYY-MM-DD: midnight of that day
};
// YYYY-MM-DDTHH:MM as ParseScriptTime reads it, or a bare date YYYY-MM-DD.
std::optional<ScriptTimeOrDate> ParseScriptTimeOrDate(std::string_view text);

// A number from -1 up.
std::optional<int> ParseCount(std::string_view text);

// An appointment's words after its times, in any order: "free", "tentative", "busy" or "away" (out of
// office), "daily" or "weekly", and any other word as its location. Busy and not recurring when not
// given; not sound when a kind of word comes twice.
struct ScriptAppointmentWords {
  std::string_view location;
  long busy_status = 0;
  platform::pim::Recurrence recurrence = platform::pim::Recurrence::kNone;
  bool sound = true;
};
ScriptAppointmentWords SplitAppointmentWords(const std::vector<std::string_view>& words);

}  // namespace simulator
