/*
 * Implements events as kernel objects whose flag SetEvent and ResetEvent change under the
 * scheduler's lock. A signal sets the flag and offers it to the waiters; the scheduler calls
 * OnWaitSatisfied for a wait it ends, which clears the flag of an auto-reset event. Without a
 * waiter the flag stays set for a later wait.
 */
#include "platform/threads/event.h"

#include <memory>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/threads/scheduler.h"

namespace platform {
namespace {

class Event final : public KernelObject, public Waitable {
 public:
  Event(bool manual_reset, bool signalled) : manual_reset_(manual_reset), signalled_(signalled) {}

  bool IsSignalled() const override { return signalled_; }
  void OnWaitSatisfied() override {
    if (!manual_reset_) {
      signalled_ = false;
    }
  }
  bool Signal() override {
    signalled_ = true;
    WakeWaiters();
    return true;
  }
  void Reset() { signalled_ = false; }

 private:
  const bool manual_reset_;
  bool signalled_;
};

}  // namespace

HANDLE CreateEvent(bool manual_reset, bool initially_signalled) {
  return AddKernelObject(std::make_shared<Event>(manual_reset, initially_signalled));
}

bool SetEvent(HANDLE event) {
  // Looks for a Waitable, not an Event, so that a message queue can be signalled too; an object
  // whose Signal returns false ends up as an invalid handle.
  const std::shared_ptr<Waitable> object = FindKernelObjectOf<Waitable>(event);
  if (object) {
    SchedulerLock lock = Scheduler::Instance().Lock();
    if (object->Signal()) {
      return true;
    }
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return false;
}

bool ResetEvent(HANDLE event) {
  const std::shared_ptr<Event> object = FindKernelObjectOf<Event>(event);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  SchedulerLock lock = Scheduler::Instance().Lock();
  object->Reset();
  return true;
}

}  // namespace platform
