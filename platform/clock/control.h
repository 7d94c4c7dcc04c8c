#pragma once

// The clock's control face, for the simulator and the tests. The product never includes it.
//
// Select the manual clock before starting the threads a test drives. While it is selected, time moves only
// through AdvanceClock, which runs what falls due (window and thread timers, timed waits, sleeps) in time
// order and, at each step, lets every thread started through the platform run until it waits in a
// platform wait again; the calling thread meanwhile dispatches its own ready messages. So a test sees the
// effects of a step once AdvanceClock returns, and never sleeps.
//
// A thread started through the platform that blocks outside the platform (on a host lock, a socket) counts
// as running, and AdvanceClock then waits for it.

#include <cstdint>

#include "platform/base/system_time.h"
#include "platform/base/types.h"

namespace platform {

void SelectManualClock();
void SelectRealClock();

// Fails (false, ERROR_INVALID_FUNCTION) unless the manual clock is selected. AdvanceClock(0) runs what is
// due now and waits for the threads to settle.
bool AdvanceClock(DWORD milliseconds);

// How many times, since the process started, the manual clock's advances reached a time at which something
// fell due (a timer, the end of a timed wait or a sleep): each wakes a thread.
std::uint64_t CountClockWakeUps();

// Wall time in universal time from now on; it then moves with the clock. False for an invalid time.
bool SetWallTime(const SYSTEMTIME& universal);
// Minutes that local time lies behind universal time (UTC+1 is -60).
void SetTimeZoneBias(LONG minutes);
// The tick count reads `tick_count` now and counts on from there; timers are not affected.
void SetTickCount(DWORD tick_count);

}  // namespace platform
