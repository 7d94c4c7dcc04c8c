#pragma once

// Events. A manual-reset event stays signalled until reset and releases every waiter; an auto-reset event
// releases one waiter and resets itself. Any thread; close with CloseHandle.

#include "platform/base/handle.h"

namespace platform {

// Never fails short of memory.
HANDLE CreateEvent(bool manual_reset, bool initially_signalled);

// SetEvent also wakes the reader of a message queue (message_queue.h). Both fail (false,
// ERROR_INVALID_HANDLE) for a handle of anything else.
bool SetEvent(HANDLE event);
bool ResetEvent(HANDLE event);

}  // namespace platform
