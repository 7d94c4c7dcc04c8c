/*
 * Keeps at most one pending message per watch and posts it from a single background thread once it
 * is due. Hold adds or refreshes an entry and signals the wake event; the thread alternates
 * between posting what is due and sleeping until the next due time or signal. One mutex guards the
 * list and the thread's start, so Drop and posting cannot overlap.
 */
#include "platform/registry/notify_batcher.h"

#include <algorithm>
#include <limits>

#include "platform/base/kernel_object.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "platform/windowing/messages.h"

namespace platform::registry {
namespace {

ClockMillis DueTime(ClockMillis idle_due, ClockMillis latest_due) {
  return std::min(idle_due, latest_due);
}

}  // namespace

NotifyBatcher& NotifyBatcher::Instance() {
  // Never destroyed: its thread may wait on it while the process exits.
  static NotifyBatcher& batcher = *new NotifyBatcher;
  return batcher;
}

bool NotifyBatcher::StartThread() {
  std::lock_guard lock(mutex_);
  return StartThreadLocked();
}

bool NotifyBatcher::StartThreadLocked() {
  if (thread_) {
    return true;
  }
  // The event has to exist before the thread does, because Run waits on it without taking the
  // lock.
  wake_ = CreateEvent(false, false);
  thread_ = CreateThread(&NotifyBatcher::Run, this);
  if (!thread_) {
    CloseHandle(wake_);
    wake_ = HANDLE();
    return false;
  }
  return true;
}

bool NotifyBatcher::Hold(HREGNOTIFY notify, BatchTimes times, const WatchPost& post) {
  std::lock_guard lock(mutex_);
  if (!StartThreadLocked()) {
    return false;
  }
  const ClockMillis now = TheClock().Now();
  const auto held =
      std::find_if(held_.begin(), held_.end(), [notify](const Held& entry) { return entry.notify == notify; });
  if (held == held_.end()) {
    held_.push_back({notify, post, now + times.idle_ms, now + times.maximum_ms});
  } else {
    // Only the idle time moves; `latest_due` stays as the first change set it. With idle 100 and
    // maximum 250, changes at 0, 80 and 160 give due times 100, 180 and then min(260, 250) = 250.
    held->post = post;
    held->idle_due = now + times.idle_ms;
  }
  SetEvent(wake_);
  return true;
}

void NotifyBatcher::Drop(HREGNOTIFY notify) {
  std::lock_guard lock(mutex_);
  std::erase_if(held_, [notify](const Held& entry) { return entry.notify == notify; });
}

DWORD NotifyBatcher::Run(void* batcher) {
  auto* self = static_cast<NotifyBatcher*>(batcher);
  while (true) {
    const DWORD wait = self->PostDue();
    // The lock is free again here. A Hold that comes in just before the wait leaves the event
    // signalled, so the wait returns at once and the new due time is counted.
    WaitForSingleObject(self->wake_, wait);
  }
}

DWORD NotifyBatcher::PostDue() {
  std::lock_guard lock(mutex_);
  const ClockMillis now = TheClock().Now();
  const auto due = std::stable_partition(
      held_.begin(), held_.end(), [now](const Held& entry) { return DueTime(entry.idle_due, entry.latest_due) > now; });
  std::stable_sort(due, held_.end(), [](const Held& first, const Held& second) {
    return DueTime(first.idle_due, first.latest_due) < DueTime(second.idle_due, second.latest_due);
  });
  // Posted under the lock, so that a watch ended meanwhile posts nothing more. A window that has gone
  // away just misses its message.
  for (auto entry = due; entry != held_.end(); ++entry) {
    PostMessage(entry->post.window, entry->post.message, entry->post.wparam, entry->post.lparam);
  }
  held_.erase(due, held_.end());
  if (held_.empty()) {
    return INFINITE;
  }
  // The entries left are all due later than `now`, so the difference below is above zero.
  ClockMillis next = std::numeric_limits<ClockMillis>::max();
  for (const Held& entry : held_) {
    next = std::min(next, DueTime(entry.idle_due, entry.latest_due));
  }
  // INFINITE itself would never time out.
  return static_cast<DWORD>(std::min<ClockMillis>(next - now, INFINITE - 1));
}

}  // namespace platform::registry
