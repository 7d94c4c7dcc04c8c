#pragma once

// Timers. A window timer posts WM_TIMER (wParam its id) to the window's thread each time its period
// passes; a thread timer, set without a window, calls its procedure from DispatchMessage on the thread
// that set it. Timers are periodic until killed; a period of 0 fires at the next retrieval and then
// repeats at USER_TIMER_MINIMUM. Timers due together fire in the order they were set. Any
// thread may set and kill a window timer, without waiting for the window's thread.

#include "platform/windowing/thread_queue.h"
#include "platform/windowing/window_types.h"

namespace platform {

// The shortest period a timer repeats at, so that a 0 ms timer that nobody kills cannot keep its thread
// from ever waiting; its first period may still be 0.
constexpr DWORD USER_TIMER_MINIMUM = 10;

// With a window: (re)starts that window's timer `id` (not 0) and returns `id`. Without: starts a thread
// timer with `procedure` (required) and returns its new id, or restarts the calling thread's timer `id`.
// 0 on failure (last error set).
UINT_PTR SetTimer(HWND window, UINT_PTR id, DWORD elapse, TIMERPROC procedure);

// Stops the timer; a WM_TIMER already retrieved is still dispatched. Fails (false,
// ERROR_INVALID_PARAMETER) when there is no such timer, ERROR_INVALID_WINDOW_HANDLE for a dead window.
bool KillTimer(HWND window, UINT_PTR id);

}  // namespace platform
