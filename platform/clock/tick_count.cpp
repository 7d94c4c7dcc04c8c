/*
 * Reads the tick count from the clock that control.cpp steers.
 */
#include "platform/clock/tick_count.h"

#include "platform/clock/clock_source.h"

namespace platform {

DWORD GetTickCount() {
  return TheClock().TickCount();
}

}  // namespace platform
