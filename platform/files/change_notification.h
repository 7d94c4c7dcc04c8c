#pragma once

// Change notifications on device folders. A notification is a waitable handle that becomes signalled when
// something its filter names changes in the folder (and, when asked, in the folders below it), whether
// the product, another process or a person at the host made the change. Close it with
// FindCloseChangeNotification. Any thread.
//
// Without FILE_NOTIFY_CHANGE_CEGETINFO the handle stays signalled until FindNextChangeNotification re-arms
// it. With it, each change is also kept as a record, and the handle is signalled exactly while records
// wait to be read with CeGetFileNotificationInfo: reading them all unsignals it. The registry's key-change
// handles (platform/registry/key_change.h) keep their records the same way and are read by the same call.

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

constexpr DWORD FILE_NOTIFY_CHANGE_FILE_NAME = 0x1;  // a file was added, removed or renamed
constexpr DWORD FILE_NOTIFY_CHANGE_DIR_NAME = 0x2;   // the same for a folder
constexpr DWORD FILE_NOTIFY_CHANGE_SIZE = 0x8;       // a file's contents were written
constexpr DWORD FILE_NOTIFY_CHANGE_CEGETINFO = 0x80000000u;

// What a record says happened to the name it carries.
constexpr DWORD FILE_ACTION_ADDED = 1;
constexpr DWORD FILE_ACTION_REMOVED = 2;
constexpr DWORD FILE_ACTION_MODIFIED = 3;
constexpr DWORD FILE_ACTION_RENAMED_OLD_NAME = 4;
constexpr DWORD FILE_ACTION_RENAMED_NEW_NAME = 5;

// The head of each record as it lies in the buffer: then FileNameLength bytes of UTF-16 name, relative to
// the watched folder and not terminated, padded to a multiple of four bytes. NextEntryOffset is the
// distance to the next record, 0 in the last.
struct FILE_NOTIFY_INFORMATION {  // NOLINT(readability-identifier-naming): the platform's spelling
  DWORD NextEntryOffset = 0;
  DWORD Action = 0;
  DWORD FileNameLength = 0;
};
static_assert(sizeof(FILE_NOTIFY_INFORMATION) == 12);

// Watches the folder `path` (and the folders below it with `watch_subtree`) for the changes `filter`
// names. INVALID_HANDLE_VALUE on failure: ERROR_PATH_NOT_FOUND for a folder that does not exist (a file,
// the storage card's folders while it is out), ERROR_INVALID_PARAMETER for a filter that names nothing,
// a path error of device_path.h.
HANDLE FindFirstChangeNotification(std::u16string_view path, bool watch_subtree, DWORD filter);

// Re-arms a notification: unsignalled until the next change. Records that wait stay. ERROR_INVALID_HANDLE
// for anything but a change notification.
bool FindNextChangeNotification(HANDLE notification);

bool FindCloseChangeNotification(HANDLE notification);

// Reads the records that wait on a notification of either kind above, oldest first, as many whole ones as
// fit in `buffer`, and drops them. `bytes_returned` (may be null) receives the bytes written;
// `bytes_available` (may be null) the bytes that waited before the call. An empty buffer only asks for
// the size. Fails with ERROR_INSUFFICIENT_BUFFER when the first record does not fit (nothing is dropped),
// ERROR_INVALID_PARAMETER for flags other than 0, ERROR_INVALID_HANDLE for another handle.
bool CeGetFileNotificationInfo(HANDLE notification, DWORD flags, std::span<BYTE> buffer, DWORD* bytes_returned,
                               DWORD* bytes_available);

}  // namespace platform
