#pragma once

// The file-rights service: some picture files are protected, and may be shown only while their right
// to be shown lasts. A protected file is read through a handle of this service (then with ReadFile,
// GetFileSize, SetFilePointer and CloseHandle of file.h, which give its plain content), and each showing
// is committed as one use. An ordinary file is not protected. Any thread.

#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/windowing/window_types.h"

namespace platform {

// Whether the file at `path` is protected. E_POINTER for a null out; the path errors of device_path.h
// as HRESULTs for a malformed path.
HRESULT IsFileProtected(std::u16string_view path, bool* is_protected);

// Success when the file may be shown now: it is not protected, or its right to be shown holds.
// E_ACCESSDENIED when the right is missing; HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE) when
// `owner`, the window that asks on the user's behalf, is not alive. A null owner asks without any user
// interface.
HRESULT VerifyDisplayRight(HWND owner, std::u16string_view path);

// Opens the file for reading (others may read meanwhile). E_POINTER for a null out; E_ACCESSDENIED for a
// protected file without the right to be shown; the file's open failure as an HRESULT.
HRESULT OpenProtectedFile(std::u16string_view path, HANDLE* file);

// Counts one showing of the file behind `file`, a handle from OpenProtectedFile that is still open;
// HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE) for any other.
HRESULT CommitDisplayUse(HANDLE file);

}  // namespace platform
