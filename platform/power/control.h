#pragma once

// The power service's control face, for the simulator and the tests: the device changes its power state.
// The product never includes it. Any thread.

#include <string_view>

#include "platform/base/types.h"
#include "platform/power/power.h"
#include "platform/power/power_status.h"

namespace platform {

// The states the simulator plays.
constexpr char16_t kPowerStateOnName[] = u"on";
constexpr DWORD kPowerStateOnFlags = POWER_STATE_ON | POWER_STATE_BACKLIGHTON;
constexpr char16_t kPowerStateIdleName[] = u"useridle";
constexpr DWORD kPowerStateIdleFlags = POWER_STATE_USERIDLE;
constexpr char16_t kPowerStateOffName[] = u"off";
constexpr DWORD kPowerStateOffFlags = POWER_STATE_OFF;

// Makes (name, flags) the present state and writes a PBT_TRANSITION record into every queue that asked
// for one, whether or not the state changed. The name is cut to kMaxPowerStateNameChars.
void DeliverPowerState(std::u16string_view name, DWORD flags);

// Sets the battery's charge that GetSystemPowerStatusEx reports (power_status.h): a percentage, or any
// other value a faulty gauge might give, BATTERY_PERCENTAGE_UNKNOWN among them. A new phone's is 100.
void SetBatteryLevel(BYTE percent);

}  // namespace platform
