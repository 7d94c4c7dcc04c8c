#pragma once

// Loading libraries by their device name. A code library is a host shared object placed in the device's
// file system under a ".dll" name (the build puts "\Windows\atrium_wpc.dll", a copy or hard link of
// libatrium_wpc.so, in the system folder); a resource module is a data file of the format described in
// resource.h. A name without an extension gets ".dll"; a bare name is looked for in \Windows.
//
// Loads are counted: loading a library that is loaded already returns the same handle, and it is unloaded
// when each load has been freed. A code library and the same file loaded as data are separate modules.
// Any thread may call; the entry point runs on the thread that loads or frees.

#include <optional>
#include <span>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/modules/exports.h"

namespace platform {

// Only the resources can be read; no code is loaded and none runs.
constexpr DWORD LOAD_LIBRARY_AS_DATAFILE = 0x2u;

// Loads a code library and, on its first load, calls its entry point with DLL_PROCESS_ATTACH. Fails (null
// handle) with ERROR_MOD_NOT_FOUND when the file does not exist, ERROR_BAD_EXE_FORMAT when it is no
// library, ERROR_DLL_INIT_FAILED when the entry point refuses (it is then told of the detach and the
// library is unloaded), and the path errors of platform/files/device_path.h.
HMODULE LoadLibrary(std::u16string_view name);

// LoadLibrary, or with LOAD_LIBRARY_AS_DATAFILE a resource module: ERROR_BAD_FORMAT when the file is not
// one. Other flags fail with ERROR_INVALID_PARAMETER.
HMODULE LoadLibraryEx(std::u16string_view name, DWORD flags);

// Frees one load. The last one calls the entry point with DLL_PROCESS_DETACH and unloads the library;
// the handle then finds nothing. Fails (false, ERROR_INVALID_HANDLE) for a handle that is not loaded.
bool FreeLibrary(HMODULE module);

// The routine that the code library exports under `name` (ASCII), or by `ordinal` in its ordinal table.
// Null with ERROR_PROC_NOT_FOUND when there is none (also for a resource module), ERROR_INVALID_HANDLE for
// a handle that is not loaded.
FARPROC GetProcAddress(HMODULE module, std::u16string_view name);
FARPROC GetProcAddress(HMODULE module, WORD ordinal);

// The handle of the code library of that name if it is loaded, without adding a load; otherwise null with
// ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandle(std::u16string_view name);

// Copies the module's device path ("\Windows\plazawmpplugin.dll") into `buffer` with a terminator and
// returns its length. A buffer too small gets what fits, terminated; the call then returns the buffer's
// size with ERROR_INSUFFICIENT_BUFFER. 0 with ERROR_INVALID_HANDLE for a handle that is not loaded.
DWORD GetModuleFileName(HMODULE module, std::span<WCHAR> buffer);

// Entry points are told of their library's attach and detach only, never of threads, so this only checks
// the handle: false (last error set) for one that is not a loaded code library.
bool DisableThreadLibraryCalls(HMODULE module);

}  // namespace platform
