/*
 * Forwards the clock controls to the one clock behind TheClock(), the same object that the tick
 * count and the wall time are read from.
 */
#include "platform/clock/control.h"

#include "platform/base/last_error.h"
#include "platform/clock/clock_source.h"
#include "platform/clock/wall_time.h"

namespace platform {

void SelectManualClock() {
  TheClock().SelectManual();
}

void SelectRealClock() {
  TheClock().SelectReal();
}

bool AdvanceClock(DWORD milliseconds) {
  ClockSource& clock = TheClock();
  if (!clock.IsManual()) {
    SetLastError(ERROR_INVALID_FUNCTION);
    return false;
  }
  const ClockMillis target = clock.Now() + milliseconds;
  // With a driver, the driver is what moves to the target; without one the time is simply set.
  if (ManualClockDriver* driver = clock.Driver()) {
    driver->AdvanceTo(target);
  } else {
    clock.SetManualTime(target);
  }
  return true;
}

std::uint64_t CountClockWakeUps() {
  return TheClock().WakeUps();
}

bool SetWallTime(const SYSTEMTIME& universal) {
  FILETIME file_time;
  if (!SystemTimeToFileTime(&universal, &file_time)) {
    return false;
  }
  // The high half is widened before the shift, since 32 bits could not hold the result.
  TheClock().SetWallTime((std::uint64_t{file_time.dwHighDateTime} << 32) | file_time.dwLowDateTime);
  return true;
}

void SetTimeZoneBias(LONG minutes) {
  TheClock().SetTimeZoneBias(minutes);
}

void SetTickCount(DWORD tick_count) {
  TheClock().SetTickCount(tick_count);
}

}  // namespace platform
