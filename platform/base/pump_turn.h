#pragma once

// Work that a service runs at the end of every turn of a thread's message pump, after the pump has
// dispatched what was ready and before it waits again. The registry commits its pending writes here.
// Observers are added once, at start-up, and run on the pumping thread; they must not pump themselves.

namespace platform {

using PumpTurnObserver = void (*)();

void AddPumpTurnObserver(PumpTurnObserver observer);
// Called by the message pump.
void EndPumpTurn();

}  // namespace platform
