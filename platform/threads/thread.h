#pragma once

// Threads started through the platform. The manual clock knows them: advancing it returns only once each
// of them waits in a platform wait again (clock/control.h). The handle is signalled when the thread has
// returned; close it with CloseHandle, which does not stop the thread.

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);

// Work that a service does on a thread started through the platform as it ends: after its routine has
// returned, while it still counts as running, and before its handle is signalled, so that whoever waits
// for the thread or advances the manual clock finds that work done. The windowing service drops the
// thread's windows here. Add an observer once, from any thread; adding it again does nothing.
using ThreadEndObserver = void (*)();
void AddThreadEndObserver(ThreadEndObserver observer);

// Starts `start(parameter)` at once. Null (last error ERROR_NOT_ENOUGH_MEMORY) when the host cannot start
// a thread, ERROR_INVALID_PARAMETER for a null routine.
HANDLE CreateThread(LPTHREAD_START_ROUTINE start, void* parameter);

}  // namespace platform
