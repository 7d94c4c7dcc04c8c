#include "platform/windowing/control.h"

#include "platform/windowing/window_table.h"

namespace platform {

void SetDesktopWindow(HWND window) {
  SchedulerLock lock = Scheduler::Instance().Lock();
  TheWindows().desktop = window;
}

}  // namespace platform
