#pragma once

// Background services and programs: a handle to a running service, control requests sent to it, and the
// start of a new process. This platform runs no program and no service: a start is recorded and shown
// by the shell like a launch, and the program counts as ended at once; a service answers as the shell
// (or a test) set it up through the control face. Any thread.

#include <span>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/kernel_object.h"
#include "platform/base/types.h"

namespace platform {

// A handle to the running service `name`, to be closed with CloseHandle; INVALID_HANDLE_VALUE (last error
// ERROR_NOT_FOUND) when no service of that name runs. `reserved` and `context` must be null.
HANDLE GetServiceHandle(std::u16string_view name, const void* reserved, const void* context);

// The control code of a request: device type, function number, transfer method and access, packed.
constexpr DWORD CTL_CODE(DWORD device_type, DWORD function, DWORD method, DWORD access) {
  return (device_type << 16) | (access << 14) | (function << 2) | method;
}
constexpr DWORD METHOD_BUFFERED = 0;
constexpr DWORD FILE_ANY_ACCESS = 0;

// Sends the request `code` with `input` to the service behind `service`. No output is ever returned:
// `output` must be empty and `returned` (may be null) is set to 0. False with ERROR_INVALID_HANDLE for a
// handle that is no service's, ERROR_INVALID_PARAMETER for an output buffer or an overlapped request
// (`overlapped` must be null), and ERROR_NOT_SUPPORTED when the service has stopped since.
bool DeviceIoControl(HANDLE service, DWORD code, std::span<const BYTE> input, std::span<BYTE> output, DWORD* returned,
                     void* overlapped);

// What CreateProcess gives: the new process and its first thread, both to be closed by the caller.
struct PROCESS_INFORMATION {  // NOLINT(readability-identifier-naming): the platform's spelling
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId = 0;
  DWORD dwThreadId = 0;
};

// Starts the program `application` with `command_line` (may be empty). The program has ended by the time
// the call returns: both handles are already signalled. False with ERROR_INVALID_PARAMETER for an empty
// application name or a null `information`.
bool CreateProcess(std::u16string_view application, std::u16string_view command_line, PROCESS_INFORMATION* information);

}  // namespace platform
