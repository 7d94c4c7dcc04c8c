#pragma once

// Files on the device: open or create by device path, read, write, size and position. A file handle is a
// kernel HANDLE; close it with CloseHandle (platform/base/kernel_object.h).
//
// Any thread may use a handle; calls on one handle from several threads at once share its one position.
// Every failure sets the last error.

#include <span>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

// Access.
constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
// What other handles to the same file may do meanwhile.
constexpr DWORD FILE_SHARE_READ = 0x1u;
constexpr DWORD FILE_SHARE_WRITE = 0x2u;
// What to do whether or not the file exists.
constexpr DWORD CREATE_NEW = 1;         // create; fail with ERROR_FILE_EXISTS if it exists
constexpr DWORD CREATE_ALWAYS = 2;      // create, or empty the existing file (last error ERROR_ALREADY_EXISTS)
constexpr DWORD OPEN_EXISTING = 3;      // open; fail with ERROR_FILE_NOT_FOUND if it does not exist
constexpr DWORD OPEN_ALWAYS = 4;        // open, or create (last error ERROR_ALREADY_EXISTS when it existed)
constexpr DWORD TRUNCATE_EXISTING = 5;  // open and empty; needs GENERIC_WRITE
// Where SetFilePointer counts from.
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;

constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;

// Opens the file at `path` with `access` (GENERIC_READ, GENERIC_WRITE or both). Reading finds the data
// folder's file, else the system folder's; writing goes to the data folder, which first takes a copy of a
// system file that is opened to be changed. A handle whose access or share mode clashes with one already
// open on the same file fails with ERROR_SHARING_VIOLATION. Returns INVALID_HANDLE_VALUE on failure:
// ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_FILE_EXISTS, ERROR_ACCESS_DENIED (also for a folder),
// ERROR_INVALID_PARAMETER for an unknown access or disposition, and the path errors of device_path.h.
HANDLE CreateFile(std::u16string_view path, DWORD access, DWORD share_mode, DWORD disposition);

// Reads from the position on until `buffer` is full or the file ends, and moves past what was read.
// `bytes_read` (may be null) receives the count; at the end of the file that is 0 and the call succeeds.
bool ReadFile(HANDLE file, std::span<BYTE> buffer, DWORD* bytes_read);

// Writes all of `bytes` at the position and moves past them; `bytes_written` (may be null) gets the count.
bool WriteFile(HANDLE file, std::span<const BYTE> bytes, DWORD* bytes_written);

// The size in bytes: the low 32 bits are returned, the high ones go to `size_high` when it is not null.
// INVALID_FILE_SIZE with the last error set on failure.
DWORD GetFileSize(HANDLE file, DWORD* size_high);

// Moves the position by `distance` from `method`'s origin. With `distance_high` the distance is the signed
// 64-bit value of both words, and the new position's high word comes back in it; without, `distance` is
// signed. Returns the new position's low word, or INVALID_SET_FILE_POINTER with the last error set
// (ERROR_NEGATIVE_SEEK before the start). A position past the end is allowed.
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distance_high, DWORD method);

}  // namespace platform
