#include "platform/threads/thread.h"

#include <memory>
#include <system_error>
#include <thread>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/threads/scheduler.h"

namespace platform {
namespace {

class ThreadObject final : public KernelObject, public Waitable {
 public:
  bool IsSignalled() const override { return ended_; }
  void End() {
    ended_ = true;
    WakeWaiters();
  }

 private:
  bool ended_ = false;
};

void RunThread(const std::shared_ptr<ThreadObject>& thread, LPTHREAD_START_ROUTINE start, void* parameter) {
  Scheduler& scheduler = Scheduler::Instance();
  {
    SchedulerLock lock = scheduler.Lock();
    scheduler.AdoptCount();
  }
  start(parameter);
  SchedulerLock lock = scheduler.Lock();
  scheduler.ReleaseCount();
  thread->End();
}

}  // namespace

HANDLE CreateThread(LPTHREAD_START_ROUTINE start, void* parameter) {
  if (!start) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HANDLE{};
  }
  auto thread = std::make_shared<ThreadObject>();
  Scheduler& scheduler = Scheduler::Instance();
  {
    SchedulerLock lock = scheduler.Lock();
    scheduler.CountStartingThread();
  }
  try {
    std::thread(RunThread, thread, start, parameter).detach();
  } catch (const std::system_error&) {
    SchedulerLock lock = scheduler.Lock();
    scheduler.UncountStartingThread();
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return HANDLE{};
  }
  return AddKernelObject(std::move(thread));
}

}  // namespace platform
