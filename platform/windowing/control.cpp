/*
 * Counts the calling thread's timers and sets the shared desktop window, both under the
 * scheduler's lock. A thread without a queue counts zero.
 */
#include "platform/windowing/control.h"

#include "platform/windowing/window_table.h"

namespace platform {

std::size_t CountThreadTimers() {
  const std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  SchedulerLock lock = Scheduler::Instance().Lock();
  return queue ? queue->TimerCount() : 0;
}

void SetDesktopWindow(HWND window) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  TheWindows().desktop = window;
}

}  // namespace platform
