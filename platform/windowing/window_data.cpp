/*
 * Reads and swaps the user-data word and the procedure that each window holds, under the
 * scheduler's lock. A lookup comes first in each accessor and reports a dead handle through the
 * last error. Calling a procedure is kept apart from all this: it takes no lock and does not look
 * at the window table.
 */
#include "platform/windowing/window_data.h"

#include <utility>

#include "platform/base/last_error.h"
#include "platform/windowing/window_table.h"

namespace platform {
namespace {

// The handle is tested before the index, so a dead window with a wrong index reports
// ERROR_INVALID_WINDOW_HANDLE.
Window* FindForData(HWND handle, int index) {
  Window* window = FindOrFail(handle);
  if (window && index != GWL_USERDATA) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return window;
}

}  // namespace

LONG_PTR GetWindowLongPtr(HWND handle, int index) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = FindForData(handle, index);
  if (!window) {
    return 0;
  }
  SetLastError(ERROR_SUCCESS);
  return window->user_data;
}

LONG_PTR SetWindowLongPtr(HWND handle, int index, LONG_PTR value) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  Window* window = FindForData(handle, index);
  if (!window) {
    return 0;
  }
  SetLastError(ERROR_SUCCESS);
  return std::exchange(window->user_data, value);
}

WNDPROC SetWindowProc(HWND handle, WNDPROC procedure) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  Window* window = FindOrFail(handle);
  if (!window) {
    return nullptr;
  }
  if (!procedure) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return std::exchange(window->procedure, procedure);
}

WNDPROC GetWindowProc(HWND handle) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = FindOrFail(handle);
  return window ? window->procedure : nullptr;
}

// The handle is passed on unchecked, so a dead or null window still reaches the procedure.
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return procedure ? procedure(window, message, wparam, lparam) : 0;
}

}  // namespace platform
