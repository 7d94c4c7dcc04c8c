#pragma once

// The platform's scheduler: one lock under which every wait, signal, message queue and window changes,
// the blocking of threads in platform waits, and the manual clock's advance. For the platform's services.
//
// It counts the threads started through the platform that are not blocked in a platform wait. A thread
// that ends another's wait counts it as running at once, before the woken thread is scheduled by the host,
// so the count reaches zero only when all of them have run on and waited again. AdvanceTo, the manual
// clock's driver, steps from one due time to the next and waits for that at every step.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/types.h"
#include "platform/clock/clock_source.h"
#include "platform/threads/waitable.h"

namespace platform {

constexpr DWORD INFINITE = 0xFFFFFFFF;

using SchedulerLock = std::unique_lock<std::mutex>;

struct ThreadRecord {
  std::condition_variable wake;
  // Started through the platform: the manual clock waits for it.
  bool counted = false;
};

// Timers: something that comes due as time passes, whether or not anyone waits for it yet.
class TimedSource {
 public:
  // The earliest due time strictly after `now`, if any.
  virtual std::optional<ClockMillis> NextDueAfter(ClockMillis now) const = 0;
  // The clock reached `now`: wake whoever waits for what is now due.
  virtual void OnTimeReached(ClockMillis now) = 0;

 protected:
  ~TimedSource() = default;
};

// Dispatches the ready window messages of the calling thread; true when it dispatched any. The windowing
// service installs it, so that the thread that advances the clock serves its own windows meanwhile.
using IdlePump = bool (*)();

class Scheduler final : public ManualClockDriver {
 public:
  static Scheduler& Instance();

  SchedulerLock Lock();
  ThreadRecord& CurrentThread();

  // Blocks until one of `objects` is signalled or `timeout` milliseconds (INFINITE: never) pass. Returns
  // the lowest signalled index, or nothing on time-out. `lock` is held on entry and on return.
  std::optional<std::size_t> Wait(SchedulerLock& lock, std::span<Waitable* const> objects, DWORD timeout);

  // Under the lock: a thread about to start through the platform counts as running from now on; the
  // started thread then adopts that count, and gives it up when it ends.
  void CountStartingThread();
  void UncountStartingThread();
  void AdoptCount();
  void ReleaseCount();

  // Under the lock.
  void AddTimedSource(TimedSource* source);
  void RemoveTimedSource(TimedSource* source);
  void SetIdlePump(IdlePump pump);

  void AdvanceTo(ClockMillis target) override;

 private:
  friend class Waitable;

  Scheduler();
  // Ends `waiter`'s wait when one of its objects is signalled; the lowest index wins.
  bool Satisfy(Waiter& waiter);
  void Wake(Waiter& waiter);
  void MarkBlocked(ThreadRecord& thread);
  void MarkRunnable(ThreadRecord& thread);
  std::optional<ClockMillis> RealDeadline(const Waiter& waiter) const;
  std::optional<ClockMillis> NextDueTime(ClockMillis now) const;
  void ReachTime(ClockMillis now);
  void Settle(SchedulerLock& lock);
  void Unregister(Waiter& waiter);

  std::mutex mutex_;
  std::condition_variable quiet_;
  int running_ = 0;
  std::vector<Waiter*> timed_waiters_;
  std::vector<TimedSource*> timed_sources_;
  IdlePump idle_pump_ = nullptr;
};

}  // namespace platform
