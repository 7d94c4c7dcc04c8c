/*
 * Finds the queue that holds a timer and passes the call on to it under the scheduler's lock;
 * failures return 0 or false.
 */
#include "platform/windowing/timers.h"

#include "platform/base/last_error.h"
#include "platform/windowing/window_table.h"

namespace platform {
namespace {

// The queue that holds the timer: the window's thread's, or the calling thread's for a thread timer.
std::shared_ptr<ThreadQueue> QueueFor(HWND handle, const std::shared_ptr<ThreadQueue>& own) {
  if (!handle) {
    return own;
  }
  const Window* window = FindOrFail(handle);
  return window ? window->queue : nullptr;
}

}  // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, DWORD elapse, TIMERPROC procedure) {
  // A window timer cannot have id 0, because 0 is the result that reports failure.
  if ((window && id == 0) || (!window && !procedure)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Fetched before locking, because CurrentThreadQueue may take the lock itself. For a window
  // timer it stays null, so the calling thread is not given a queue it does not need.
  const std::shared_ptr<ThreadQueue> own = window ? nullptr : CurrentThreadQueue();
  SchedulerLock lock = Scheduler::Instance().Lock();
  const std::shared_ptr<ThreadQueue> queue = QueueFor(window, own);
  if (!queue) {
    return 0;
  }
  return queue->SetTimer(window, id, elapse, procedure);
}

bool KillTimer(HWND window, UINT_PTR id) {
  const std::shared_ptr<ThreadQueue> own = window ? nullptr : CurrentThreadQueue();
  SchedulerLock lock = Scheduler::Instance().Lock();
  const std::shared_ptr<ThreadQueue> queue = QueueFor(window, own);
  if (!queue) {
    return false;
  }
  if (!queue->KillTimer(window, id)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return true;
}

}  // namespace platform
