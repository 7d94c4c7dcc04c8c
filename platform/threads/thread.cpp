/*
 * Runs a start routine on a detached host thread and keeps the scheduler's running count right
 * around it. CreateThread counts the thread before it exists and RunThread adopts that count.
 * After the routine and the end observers have returned, the count is given up and the thread
 * object becomes signalled for good.
 */
#include "platform/threads/thread.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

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

struct EndObservers {
  std::mutex mutex;
  std::vector<ThreadEndObserver> list;
};

EndObservers& TheEndObservers() {
  // Never destroyed: platform threads may still end while the process exits.
  static EndObservers& observers = *new EndObservers;
  return observers;
}

void NotifyThreadEnd() {
  EndObservers& observers = TheEndObservers();
  std::vector<ThreadEndObserver> list;
  {
    std::lock_guard lock(observers.mutex);
    // Observers run from a copy, without the mutex, so one of them may register another.
    list = observers.list;
  }
  for (const ThreadEndObserver observer : list) {
    observer();
  }
}

void RunThread(const std::shared_ptr<ThreadObject>& thread, LPTHREAD_START_ROUTINE start, void* parameter) {
  Scheduler& scheduler = Scheduler::Instance();
  {
    SchedulerLock lock = scheduler.Lock();
    scheduler.AdoptCount();
  }
  start(parameter);
  // Still counted and not yet signalled, so whoever waits on the handle resumes after the
  // observers have finished.
  NotifyThreadEnd();
  SchedulerLock lock = scheduler.Lock();
  // One hold of the lock covers both steps, so the clock cannot advance before End has counted the
  // waiters it wakes.
  scheduler.ReleaseCount();
  thread->End();
}

}  // namespace

void AddThreadEndObserver(ThreadEndObserver observer) {
  EndObservers& observers = TheEndObservers();
  std::lock_guard lock(observers.mutex);
  if (std::find(observers.list.begin(), observers.list.end(), observer) == observers.list.end()) {
    observers.list.push_back(observer);
  }
}

HANDLE CreateThread(LPTHREAD_START_ROUTINE start, void* parameter) {
  if (!start) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HANDLE{};
  }
  auto thread = std::make_shared<ThreadObject>();
  Scheduler& scheduler = Scheduler::Instance();
  {
    SchedulerLock lock = scheduler.Lock();
    // Counting in the new thread would be too late: the clock could advance before the host
    // schedules it.
    scheduler.CountStartingThread();
  }
  try {
    std::thread(RunThread, thread, start, parameter).detach();
  } catch (const std::system_error&) {
    SchedulerLock lock = scheduler.Lock();
    // No thread will adopt the count, so it is taken back.
    scheduler.UncountStartingThread();
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return HANDLE{};
  }
  return AddKernelObject(std::move(thread));
}

}  // namespace platform
