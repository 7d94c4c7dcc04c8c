#pragma once

// The battery's charge, as the power manager measures it. Any thread.

#include "platform/base/types.h"

namespace platform {

// The charge when the phone cannot measure it (no battery, or a gauge that has not settled).
constexpr BYTE BATTERY_PERCENTAGE_UNKNOWN = 255;

struct SYSTEM_POWER_STATUS_EX {  // NOLINT(readability-identifier-naming): the platform's spelling.
  // 0 to 100, or BATTERY_PERCENTAGE_UNKNOWN.
  BYTE BatteryLifePercent = BATTERY_PERCENTAGE_UNKNOWN;
};

// Fills `status` with the present reading, which the manager keeps current, so there is nothing to
// refresh first. False (ERROR_INVALID_PARAMETER) without `status`.
bool GetSystemPowerStatusEx(SYSTEM_POWER_STATUS_EX* status);

}  // namespace platform
