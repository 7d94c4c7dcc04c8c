#pragma once

// Key-change handles: a waitable handle that becomes signalled when a value of a key (and, when asked, of
// the keys below it) is set or deleted, by any thread and whether or not the key is open elsewhere. A
// value deleted with its key counts as deleted. Writing a value's current data again changes nothing.
//
// With FILE_NOTIFY_CHANGE_CEGETINFO (platform/files/change_notification.h) in the filter each change also
// leaves a record, read with CeGetFileNotificationInfo: the handle is signalled exactly while records
// wait. Each record names the value as its writer spelt it, with REG_ACTION_VALUE_SET or
// REG_ACTION_VALUE_REMOVED. Without it the handle stays signalled until CeFindNextRegChange. Any thread;
// close with CeFindCloseRegChange.

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/registry/registry.h"

namespace platform {

constexpr DWORD REG_NOTIFY_CHANGE_LAST_SET = 0x4;  // a value was set or deleted

constexpr DWORD REG_ACTION_VALUE_REMOVED = 2;
constexpr DWORD REG_ACTION_VALUE_SET = 3;  // created or given new data

// Watches `key` (a root or an open key). INVALID_HANDLE_VALUE on failure, with the last error:
// ERROR_INVALID_PARAMETER for a filter without REG_NOTIFY_CHANGE_LAST_SET, the errors of an unknown or
// deleted key.
HANDLE CeFindFirstRegChange(HKEY key, bool watch_subtree, DWORD filter);

// Re-arms the handle: unsignalled until the next change. Records that wait stay. ERROR_INVALID_HANDLE
// for anything but a key-change handle.
bool CeFindNextRegChange(HANDLE change);

bool CeFindCloseRegChange(HANDLE change);

}  // namespace platform
