#pragma once

// What the frames read of the phone's lock and power: HKLM "System\State" "Lock", whose bits 0 and 1
// mean locked, and the power-state flags of a lit display. Any thread.

#include <cstdint>

#include "include/home/home_frame.h"

namespace home {

constexpr char16_t kDeviceLockKey[] = u"System\\State";
constexpr char16_t kDeviceLockValue[] = u"Lock";
constexpr std::uint32_t kDeviceLockedBits = 3;

constexpr bool IsDeviceLocked(std::uint32_t lock_value) {
  return (lock_value & kDeviceLockedBits) != 0;
}

// `power_flags` as the power state reports them: on, and with the backlight on.
constexpr bool IsDisplayLit(std::uint32_t power_flags) {
  constexpr std::uint32_t kLit = kPowerStateOn | kPowerStateBacklightOn;
  return (power_flags & kLit) == kLit;
}

}  // namespace home
