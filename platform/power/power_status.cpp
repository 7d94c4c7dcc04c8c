/*
 * Keeps the battery's charge in one atomic byte shared by both calls. SetBatteryLevel stores its
 * value unchanged, those above 100 included, and GetSystemPowerStatusEx copies it out; until the
 * first store it reads 100.
 */
#include "platform/power/power_status.h"

#include <atomic>

#include "platform/base/last_error.h"
#include "platform/power/control.h"

namespace platform {
namespace {

// A new phone's battery is full.
constexpr BYTE kFullBattery = 100;

std::atomic<BYTE>& BatteryLevel() {
  static std::atomic<BYTE> level{kFullBattery};
  return level;
}

}  // namespace

bool GetSystemPowerStatusEx(SYSTEM_POWER_STATUS_EX* status) {
  if (!status) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  status->BatteryLifePercent = BatteryLevel().load();
  return true;
}

void SetBatteryLevel(BYTE percent) {
  BatteryLevel().store(percent);
}

}  // namespace platform
