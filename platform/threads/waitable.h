#pragma once

// What a thread can wait for: events, threads, message queues, a thread's window messages, and the
// objects of other services (change notifications, processes) that derive from Waitable. For the
// platform's services; the product waits through wait.h.
//
// Every member runs under the scheduler's lock (scheduler.h). A subclass that becomes signalled calls
// WakeWaiters, which hands the signal to waiting threads in the order they began to wait; one whose
// wake-up time moved calls NudgeWaiters.

#include <optional>
#include <span>
#include <vector>

#include "platform/clock/clock_source.h"

namespace platform {

struct ThreadRecord;
class Waitable;

// One thread's pending wait.
struct Waiter {
  std::span<Waitable* const> objects;
  ThreadRecord* thread = nullptr;
  std::optional<ClockMillis> deadline;
  bool done = false;
  // The lowest index of `objects` that ended the wait; nothing for a time-out.
  std::optional<std::size_t> signalled;
};

class Waitable {
 public:
  Waitable() = default;
  Waitable(const Waitable&) = delete;
  Waitable& operator=(const Waitable&) = delete;
  virtual ~Waitable() = default;

  virtual bool IsSignalled() const = 0;
  // A wait was ended by this object: an auto-reset object resets here.
  virtual void OnWaitSatisfied() {}
  // When the object will become signalled by the passing of time alone (a due timer), if ever.
  virtual std::optional<ClockMillis> WakeTime() const { return std::nullopt; }
  // SetEvent on this object's handle: false when the object cannot be set that way.
  virtual bool Signal() { return false; }

  void WakeWaiters();
  void NudgeWaiters();

 private:
  friend class Scheduler;
  std::vector<Waiter*> waiters_;
};

}  // namespace platform
