/*
 * Turns handles into waitable objects and hands the wait to the scheduler. A single-handle wait is
 * a list of one, and a sleep is a wait on no objects, so all three end in Scheduler::Wait, which
 * is entered with the scheduler's lock held.
 */
#include "platform/threads/wait.h"

#include <memory>
#include <thread>
#include <vector>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"

namespace platform {

DWORD WaitForMultipleObjects(std::span<const HANDLE> handles, DWORD timeout) {
  if (handles.empty() || handles.size() > MAXIMUM_WAIT_OBJECTS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  // The wait holds the objects, so closing a handle meanwhile does not pull one away.
  std::vector<std::shared_ptr<Waitable>> held;
  // Same order as `held`, so an index into this list is also the index into the caller's
  // `handles`.
  std::vector<Waitable*> objects;
  held.reserve(handles.size());
  objects.reserve(handles.size());
  for (const HANDLE handle : handles) {
    std::shared_ptr<Waitable> object = FindKernelObjectOf<Waitable>(handle);
    if (!object) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    objects.push_back(object.get());
    held.push_back(std::move(object));
  }
  Scheduler& scheduler = Scheduler::Instance();
  SchedulerLock lock = scheduler.Lock();
  const std::optional<std::size_t> signalled = scheduler.Wait(lock, objects, timeout);
  // Index 2 gives WAIT_OBJECT_0 + 2 = 2, and an empty optional gives 258. Index 0 still counts as
  // signalled, because the test asks whether there is a value.
  return signalled ? WAIT_OBJECT_0 + static_cast<DWORD>(*signalled) : WAIT_TIMEOUT;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD timeout) {
  return WaitForMultipleObjects(std::span(&handle, 1), timeout);
}

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0) {
    std::this_thread::yield();
    return;
  }
  Scheduler& scheduler = Scheduler::Instance();
  SchedulerLock lock = scheduler.Lock();
  // With no objects to signal, only the time-out can end this wait.
  scheduler.Wait(lock, {}, milliseconds);
}

}  // namespace platform
