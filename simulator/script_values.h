#pragma once

// The values that script arguments stand for: times, power states and registry values.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/system_time.h"
#include "platform/base/types.h"
#include "simulator/phone.h"

namespace simulator {

// YYYY-MM-DDTHH:MM, a real date.
std::optional<platform::SYSTEMTIME> ParseScriptTime(std::string_view text);
std::optional<PowerState> ParsePowerState(std::string_view text);
// string, dword or binary.
std::optional<platform::DWORD> ParseValueType(std::string_view text);
// The bytes to store: a string with its terminator; a dword in decimal or 0x hex; binary as pairs of hex
// digits, optionally separated by commas.
std::optional<std::vector<platform::BYTE>> ParseValueData(platform::DWORD type, std::string_view text);

}  // namespace simulator
