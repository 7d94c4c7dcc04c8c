#pragma once

// Waiting for kernel objects: events, threads, message queues and the waitable objects of other services.
// Any thread. Time-outs follow the platform's clock, so under the manual clock a wait times out exactly
// when the clock is advanced to its due time.

#include <span>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/threads/scheduler.h"

namespace platform {

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr std::size_t MAXIMUM_WAIT_OBJECTS = 64;

// WAIT_OBJECT_0 once `handle` is signalled, WAIT_TIMEOUT after `timeout` milliseconds (INFINITE: never),
// WAIT_FAILED (last error ERROR_INVALID_HANDLE) for a handle that is not a live waitable object.
DWORD WaitForSingleObject(HANDLE handle, DWORD timeout);

// Waits for any one of `handles`: WAIT_OBJECT_0 + the lowest index that is signalled. WAIT_FAILED for an
// empty list or one longer than MAXIMUM_WAIT_OBJECTS (ERROR_INVALID_PARAMETER) or a handle as above.
DWORD WaitForMultipleObjects(std::span<const HANDLE> handles, DWORD timeout);

// Sleep(0) gives up the rest of the time slice.
void Sleep(DWORD milliseconds);

}  // namespace platform
