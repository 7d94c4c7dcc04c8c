#pragma once

// Point-to-point message queues: a reader's queue of byte messages, which platform services (power
// notifications, device notifications) and any thread write into. The handle is signalled while a
// message is queued, so it can be waited for with the other handles of a wait; SetEvent on it wakes such
// a wait once without a message (how a reader is told to stop). Close with CloseMsgQueue or CloseHandle.

#include <span>

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

struct MSGQUEUEOPTIONS {
  DWORD dwSize = sizeof(MSGQUEUEOPTIONS);
  DWORD dwFlags = 0;
  DWORD dwMaxMessages = 0;  // 0: no limit
  DWORD cbMaxMessage = 0;   // the longest message in bytes
  DWORD bReadAccess = 0;    // must be non-zero: the creator reads
};

// Null (ERROR_INVALID_PARAMETER) for options of another size, flags, a zero message size or no read
// access.
HANDLE CreateMsgQueue(const MSGQUEUEOPTIONS* options);

// Takes the oldest message into `buffer`, waiting up to `timeout` milliseconds (INFINITE: without limit)
// for one. Fails (false) with ERROR_TIMEOUT when none came, ERROR_INSUFFICIENT_BUFFER when the message is
// longer than the buffer (it stays queued; `bytes_read` gives its length), ERROR_INVALID_HANDLE for a
// handle that is not a queue. `flags`, when given, receives the writer's flags.
bool ReadMsgQueue(HANDLE queue, std::span<BYTE> buffer, DWORD* bytes_read, DWORD timeout, DWORD* flags);

// Queues a copy of `message`. Fails with ERROR_INVALID_PARAMETER for an empty or overlong message and
// ERROR_TIMEOUT when the queue holds its maximum (a writer never waits for room).
bool WriteMsgQueue(HANDLE queue, std::span<const BYTE> message, DWORD flags);

bool CloseMsgQueue(HANDLE queue);

}  // namespace platform
