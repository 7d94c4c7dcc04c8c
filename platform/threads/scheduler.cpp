/*
 * Blocks threads on waitables and steps the manual clock, under one mutex. Wait lists a Waiter
 * with each of its objects; a signal or a reached deadline marks it done and counts its thread as
 * running before notifying it. The count thus covers counted threads that are not blocked, and
 * AdvanceTo moves time on only after it has dropped to zero. The private steps expect the lock to
 * be held.
 */
#include "platform/threads/scheduler.h"

#include <algorithm>

namespace platform {

Scheduler& Scheduler::Instance() {
  // Never destroyed: threads may still wait while the process exits.
  static Scheduler& scheduler = *new Scheduler;
  return scheduler;
}

Scheduler::Scheduler() {
  TheClock().SetDriver(this);
}

SchedulerLock Scheduler::Lock() {
  return SchedulerLock(mutex_);
}

ThreadRecord& Scheduler::CurrentThread() {
  // One record per host thread, so a thread not started through the platform can wait too; it
  // stays uncounted.
  thread_local ThreadRecord record;
  return record;
}

bool Scheduler::Satisfy(Waiter& waiter) {
  for (std::size_t index = 0; index < waiter.objects.size(); ++index) {
    Waitable* object = waiter.objects[index];
    if (object->IsSignalled()) {
      // Taking the signal and ending the wait are one step under the lock. With objects 0 and 2
      // signalled, only 0 is consumed.
      object->OnWaitSatisfied();
      waiter.signalled = index;
      waiter.done = true;
      return true;
    }
  }
  return false;
}

void Scheduler::Wake(Waiter& waiter) {
  // Counted before it runs; otherwise the count could read zero and the clock move on while this
  // thread still has work.
  MarkRunnable(*waiter.thread);
  waiter.thread->wake.notify_one();
}

void Scheduler::MarkBlocked(ThreadRecord& thread) {
  if (thread.counted && --running_ == 0) {
    quiet_.notify_all();
  }
}

void Scheduler::MarkRunnable(ThreadRecord& thread) {
  if (thread.counted) {
    ++running_;
  }
}

// The earlier of the time-out and the objects' own wake times: 500 and 300 give 300.
std::optional<ClockMillis> Scheduler::RealDeadline(const Waiter& waiter) const {
  std::optional<ClockMillis> deadline = waiter.deadline;
  for (const Waitable* object : waiter.objects) {
    const std::optional<ClockMillis> wake = object->WakeTime();
    if (wake && (!deadline || *wake < *deadline)) {
      deadline = wake;
    }
  }
  return deadline;
}

std::optional<std::size_t> Scheduler::Wait(SchedulerLock& lock, std::span<Waitable* const> objects, DWORD timeout) {
  ThreadRecord& self = CurrentThread();
  Waiter waiter;
  waiter.objects = objects;
  waiter.thread = &self;
  // With a zero time-out and nothing signalled, the result is empty, which means time-out.
  if (Satisfy(waiter) || timeout == 0) {
    return waiter.signalled;
  }
  const ClockSource& clock = TheClock();
  // Infinite waits stay out of timed_waiters_, so its entries have a deadline that NextDueTime and
  // ReachTime can dereference.
  if (timeout != INFINITE) {
    waiter.deadline = clock.Now() + timeout;
    timed_waiters_.push_back(&waiter);
  }
  for (Waitable* object : objects) {
    object->waiters_.push_back(&waiter);
  }
  MarkBlocked(self);
  while (!waiter.done) {
    // The manual clock's time-outs and due timers are ended by AdvanceTo; the real clock's by the host.
    const std::optional<ClockMillis> deadline = clock.IsManual() ? std::nullopt : RealDeadline(waiter);
    if (deadline) {
      self.wake.wait_until(lock, clock.SteadyTimeAt(*deadline));
    } else {
      self.wake.wait(lock);
    }
    // Whoever set done has already counted this thread; going on would count it twice.
    if (waiter.done) {
      break;
    }
    // Woken without being handed a signal: time passed, or a wake-up time moved.
    if (Satisfy(waiter) || (!clock.IsManual() && waiter.deadline && clock.Now() >= *waiter.deadline)) {
      waiter.done = true;
      MarkRunnable(self);
    }
  }
  // The waiter lives on this stack frame, so no list may point to it after the return.
  Unregister(waiter);
  return waiter.signalled;
}

void Scheduler::Unregister(Waiter& waiter) {
  for (Waitable* object : waiter.objects) {
    std::erase(object->waiters_, &waiter);
  }
  std::erase(timed_waiters_, &waiter);
}

void Scheduler::CountStartingThread() {
  ++running_;
}

void Scheduler::UncountStartingThread() {
  if (--running_ == 0) {
    quiet_.notify_all();
  }
}

void Scheduler::AdoptCount() {
  CurrentThread().counted = true;
}

void Scheduler::ReleaseCount() {
  ThreadRecord& self = CurrentThread();
  MarkBlocked(self);
  self.counted = false;
}

void Scheduler::AddTimedSource(TimedSource* source) {
  timed_sources_.push_back(source);
}

void Scheduler::RemoveTimedSource(TimedSource* source) {
  std::erase(timed_sources_, source);
}

void Scheduler::SetIdlePump(IdlePump pump) {
  idle_pump_ = pump;
}

std::optional<ClockMillis> Scheduler::NextDueTime(ClockMillis now) const {
  std::optional<ClockMillis> next;
  const auto consider = [&next](ClockMillis when) {
    if (!next || when < *next) {
      next = when;
    }
  };
  for (const Waiter* waiter : timed_waiters_) {
    if (!waiter->done) {
      // An overdue deadline is raised to the present, so the clock never steps back: 90 at time
      // 100 becomes 100.
      consider(std::max(*waiter->deadline, now));
    }
  }
  for (const TimedSource* source : timed_sources_) {
    if (const std::optional<ClockMillis> due = source->NextDueAfter(now)) {
      consider(*due);
    }
  }
  return next;
}

void Scheduler::ReachTime(ClockMillis now) {
  for (Waiter* waiter : timed_waiters_) {
    if (!waiter->done && *waiter->deadline <= now) {
      waiter->done = true;
      waiter->signalled.reset();
      Wake(*waiter);
    }
  }
  // A source may wake waiters, which then leave the source list untouched; copy in case one registers.
  const std::vector<TimedSource*> sources = timed_sources_;
  for (TimedSource* source : sources) {
    source->OnTimeReached(now);
  }
}

// Returns once no counted thread runs and the pump, if there is one, found nothing to dispatch. A
// dispatched message may have woken threads, so the loop then waits for them again.
void Scheduler::Settle(SchedulerLock& lock) {
  ThreadRecord& self = CurrentThread();
  for (;;) {
    // The advancing thread counts as waiting while it waits for the others.
    MarkBlocked(self);
    quiet_.wait(lock, [this] { return running_ == 0; });
    MarkRunnable(self);
    if (!idle_pump_) {
      return;
    }
    // The pump runs without the lock, since dispatched code may signal or wait and the mutex is
    // not recursive.
    lock.unlock();
    const bool dispatched = idle_pump_();
    lock.lock();
    if (!dispatched) {
      return;
    }
  }
}

// With timers due at 10 and 25 and a target of 30, the clock stops at 10, 25 and 30 and settles
// each time, so a thread woken at 10 can still start a wait that ends before 25.
void Scheduler::AdvanceTo(ClockMillis target) {
  ClockSource& clock = TheClock();
  SchedulerLock lock = Lock();
  Settle(lock);
  for (;;) {
    const std::optional<ClockMillis> next = NextDueTime(clock.Now());
    if (!next || *next > target) {
      break;
    }
    clock.SetManualTime(*next);
    clock.CountWakeUp();
    ReachTime(*next);
    Settle(lock);
  }
  clock.SetManualTime(target);
  ReachTime(target);
  Settle(lock);
}

void Waitable::WakeWaiters() {
  Scheduler& scheduler = Scheduler::Instance();
  // Copy: a satisfied waiter stays listed until its thread runs, but the list may not change meanwhile.
  const std::vector<Waiter*> waiters = waiters_;
  for (Waiter* waiter : waiters) {
    // The first waiter satisfied by an auto-reset event clears it, which ends the loop here.
    if (!IsSignalled()) {
      return;
    }
    if (!waiter->done && scheduler.Satisfy(*waiter)) {
      scheduler.Wake(*waiter);
    }
  }
}

// Hands over no signal: the woken threads check their objects again and work out a new deadline.
void Waitable::NudgeWaiters() {
  for (Waiter* waiter : waiters_) {
    if (!waiter->done) {
      waiter->thread->wake.notify_one();
    }
  }
}

}  // namespace platform
