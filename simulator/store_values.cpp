/*
 * Turns the text arguments of store commands into typed values without touching any store. Bad
 * times and counts come back as nullopt, whereas appointment words always give a result whose
 * `sound` flag tells whether to accept it. Dates lean on ParseScriptTime, and the appointment
 * words are matched against two small tables.
 */
#include "simulator/store_values.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "platform/pim/pim_types.h"
#include "simulator/script_values.h"

namespace simulator {
namespace {

constexpr std::string_view kMidnight = "T00:00";
constexpr std::size_t kDateLength = 10;

constexpr std::array<std::pair<std::string_view, long>, 4> kBusyWords = {{
    {"free", platform::kBusyStatusFree},
    {"tentative", platform::kBusyStatusTentative},
    {"busy", platform::kBusyStatusBusy},
    {"away", platform::kBusyStatusOutOfOffice},
}};

constexpr std::array<std::pair<std::string_view, platform::pim::Recurrence>, 2> kRecurrenceWords = {{
    {"daily", platform::pim::Recurrence::kDaily},
    {"weekly", platform::pim::Recurrence::kWeekly},
}};

}  // namespace

// The full form is tried first. A text of exactly ten characters then gets midnight appended, so
// "2024-05-03" is parsed as "2024-05-03T00:00" and marked date_only.
std::optional<ScriptTimeOrDate> ParseScriptTimeOrDate(std::string_view text) {
  if (std::optional<platform::SYSTEMTIME> time = ParseScriptTime(text)) {
    return ScriptTimeOrDate{*time, false};
  }
  if (text.size() != kDateLength) {
    return std::nullopt;
  }
  if (std::optional<platform::SYSTEMTIME> day = ParseScriptTime(std::string(text) + std::string(kMidnight))) {
    return ScriptTimeOrDate{*day, true};
  }
  return std::nullopt;
}

// from_chars skips no spaces and takes no plus sign. Requiring `end` at the end of the text
// rejects "12x"; empty and overflowing input set `error`. So "-1" passes and "-2" does not.
std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < -1) {
    return std::nullopt;
  }
  return value;
}

// `location` is a view of the caller's text, which must outlive the result.
ScriptAppointmentWords SplitAppointmentWords(const std::vector<std::string_view>& words) {
  ScriptAppointmentWords split;
  split.busy_status = platform::kBusyStatusBusy;
  bool has_location = false;
  bool has_status = false;
  bool has_recurrence = false;
  for (const std::string_view word : words) {
    bool known = false;
    for (const auto& [name, status] : kBusyWords) {
      if (word == name) {
        // Once false, `sound` stays false. For "busy" then "free" the later word is stored, but
        // the result is not sound.
        split.sound = split.sound && !has_status;
        split.busy_status = status;
        has_status = known = true;
      }
    }
    for (const auto& [name, recurrence] : kRecurrenceWords) {
      if (word == name) {
        split.sound = split.sound && !has_recurrence;
        split.recurrence = recurrence;
        has_recurrence = known = true;
      }
    }
    // Matching is exact, so "Busy" is taken as a location. A location of two separate words is not
    // sound.
    if (!known) {
      split.sound = split.sound && !has_location;
      split.location = word;
      has_location = true;
    }
  }
  return split;
}

}  // namespace simulator
