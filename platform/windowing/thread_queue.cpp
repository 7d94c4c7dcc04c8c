/*
 * Keeps the posts, sent calls, paint requests, timers and quit code that wait for a thread, and
 * wakes its waiters as they arrive. Next turns them into messages by a fixed priority, while sent
 * calls leave separately through TakeSent. A timer stores no message: OnTimeReached wakes the
 * waiters once one is due, and Next makes the WM_TIMER at retrieval. CurrentThreadQueue creates
 * the queue and registers it with the scheduler; when the thread ends, Abandon answers the senders
 * still waiting.
 */
#include "platform/windowing/thread_queue.h"

#include <algorithm>

#include "platform/clock/tick_count.h"
#include "platform/threads/thread.h"
#include "platform/windowing/control.h"
#include "platform/windowing/gesture.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window_table.h"

namespace platform {
namespace {

// Thread timers get ids of their own, far from the small ids that windows' owners choose.
constexpr UINT_PTR kFirstThreadTimerId = 0x7F00;

// Ends the thread's part in windowing when the thread ends: a platform thread's before its handle is
// signalled (thread.h), any other's as its thread-local objects die.
struct QueueHolder {
  std::shared_ptr<ThreadQueue> queue;

  QueueHolder() = default;
  QueueHolder(const QueueHolder&) = delete;
  QueueHolder& operator=(const QueueHolder&) = delete;
  ~QueueHolder() { Release(); }

  // Runs from the thread-end observer and again from the destructor; the reset makes the second
  // run do nothing.
  void Release() {
    if (queue) {
      SchedulerLock lock = Scheduler::Instance().Lock();
      TheWindows().ForgetThread(*queue);
      queue->Abandon();
      queue.reset();
    }
  }
};

QueueHolder& CurrentHolder() {
  thread_local QueueHolder holder;
  return holder;
}

void ReleaseCurrentThreadQueue() {
  CurrentHolder().Release();
}

}  // namespace

ThreadQueue::ThreadQueue() = default;

// A due timer counts although nothing was queued, so the answer can change as the clock moves. The
// quit code is tested for presence, so an exit code of 0 signals too.
bool ThreadQueue::IsSignalled() const {
  return !sent_.empty() || !posted_.empty() || quit_code_ || !paint_.empty() || DueTimer(TheClock().Now()).has_value();
}

// May lie in the past while a due timer waits to be retrieved; NextDueAfter skips such timers.
// With timers due at 100 and 250 and the clock at 100, this gives 100 and NextDueAfter(100) gives
// 250.
std::optional<ClockMillis> ThreadQueue::WakeTime() const {
  std::optional<ClockMillis> earliest;
  for (const Timer& timer : timers_) {
    if (!earliest || timer.due < *earliest) {
      earliest = timer.due;
    }
  }
  return earliest;
}

std::optional<ClockMillis> ThreadQueue::NextDueAfter(ClockMillis now) const {
  std::optional<ClockMillis> next;
  for (const Timer& timer : timers_) {
    if (timer.due > now && (!next || timer.due < *next)) {
      next = timer.due;
    }
  }
  return next;
}

void ThreadQueue::OnTimeReached(ClockMillis now) {
  if (DueTimer(now)) {
    WakeWaiters();
  }
}

std::optional<std::size_t> ThreadQueue::DueTimer(ClockMillis now) const {
  std::optional<std::size_t> earliest;
  for (std::size_t index = 0; index < timers_.size(); ++index) {
    const Timer& timer = timers_[index];
    if (timer.due > now) {
      continue;
    }
    // Equal due times go by `order`, which a timer keeps when Next starts its next period.
    if (!earliest || timer.due < timers_[*earliest].due ||
        (timer.due == timers_[*earliest].due && timer.order < timers_[*earliest].order)) {
      earliest = index;
    }
  }
  return earliest;
}

void ThreadQueue::WakeEveryone() {
  WakeWaiters();
  // The wake-up time of a thread that sleeps until its next timer may have moved closer.
  NudgeWaiters();
}

void ThreadQueue::Post(const MSG& message) {
  posted_.push_back(message);
  WakeWaiters();
}

// Wakes both groups of waiters: those on the queue, and those on SentSignal, which wait for a
// reply of their own.
void ThreadQueue::Send(std::shared_ptr<SentMessage> sent) {
  sent_.push_back(std::move(sent));
  WakeWaiters();
  sent_signal_.WakeWaiters();
}

// Oldest first, null when none waits. A call taken here is out of Abandon's reach, so the taker
// has to answer it.
std::shared_ptr<SentMessage> ThreadQueue::TakeSent() {
  if (sent_.empty()) {
    return nullptr;
  }
  std::shared_ptr<SentMessage> sent = std::move(sent_.front());
  sent_.pop_front();
  return sent;
}

std::optional<MSG> ThreadQueue::Next(bool remove) {
  if (!posted_.empty()) {
    const MSG message = posted_.front();
    if (remove) {
      posted_.pop_front();
    }
    return message;
  }
  // The quit code is a flag and not a queued post, so messages posted after RequestQuit still come
  // before WM_QUIT.
  if (quit_code_) {
    MSG quit{HWND{}, WM_QUIT, static_cast<WPARAM>(*quit_code_), 0, GetTickCount(), POINT{}};
    if (remove) {
      quit_code_.reset();
    }
    return quit;
  }
  const DWORD now_ticks = GetTickCount();
  if (!paint_.empty()) {
    // Painting the window (BeginPaint, ValidateRect) takes it off the list, not the retrieval.
    return MSG{paint_.front(), WM_PAINT, 0, 0, now_ticks, POINT{}};
  }
  // Reached when no post, quit or paint waits: a window that stays on the paint list holds the
  // timers back.
  const ClockMillis now = TheClock().Now();
  const std::optional<std::size_t> due = DueTimer(now);
  if (!due) {
    return std::nullopt;
  }
  Timer& timer = timers_[*due];
  const MSG message{timer.window, WM_TIMER, timer.id, 0, now_ticks, POINT{}};
  if (remove) {
    // Counts from the retrieval, not from the old due time, so missed periods are not made up. A
    // 100 ms timer due at 1000 but retrieved at 1350 gives one message and is next due at 1450; a
    // period of 0 is next due at 1360.
    timer.due = now + std::max<ClockMillis>(timer.period, USER_TIMER_MINIMUM);
  }
  return message;
}

void ThreadQueue::MarkForPaint(HWND window) {
  if (std::find(paint_.begin(), paint_.end(), window) == paint_.end()) {
    paint_.push_back(window);
    WakeWaiters();
  }
}

void ThreadQueue::UnmarkForPaint(HWND window) {
  std::erase(paint_, window);
}

UINT_PTR ThreadQueue::SetTimer(HWND window, UINT_PTR id, DWORD elapse, TIMERPROC procedure) {
  const auto same = [window, id](const Timer& timer) { return timer.window == window && timer.id == id; };
  // A known thread timer id is kept and restarted; 0 or an unknown one is replaced. The first
  // timer gets 0x7F00, the next 0x7F01.
  if (!window && (id == 0 || std::none_of(timers_.begin(), timers_.end(), same))) {
    do {
      id = kFirstThreadTimerId + next_thread_timer_id_++;
    } while (std::any_of(timers_.begin(), timers_.end(), same));
  }
  // Restarting removes the old entry and appends one with a new `order`, so the timer moves behind
  // others due at the same moment. An `elapse` of 0 makes it due at once.
  std::erase_if(timers_, same);
  timers_.push_back(Timer{window, id, elapse, TheClock().Now() + elapse, next_timer_order_++, procedure});
  WakeEveryone();
  return id;
}

bool ThreadQueue::KillTimer(HWND window, UINT_PTR id) {
  return std::erase_if(timers_,
                       [window, id](const Timer& timer) { return timer.window == window && timer.id == id; }) != 0;
}

// Null both for an unknown timer and for one set without a procedure.
TIMERPROC ThreadQueue::TimerProcedure(HWND window, UINT_PTR id) const {
  for (const Timer& timer : timers_) {
    if (timer.window == window && timer.id == id) {
      return timer.procedure;
    }
  }
  return nullptr;
}

void ThreadQueue::RequestQuit(int exit_code) {
  quit_code_ = exit_code;
  WakeWaiters();
}

// Sent calls are left in place, since their senders still wait for a reply.
void ThreadQueue::ForgetWindow(HWND window) {
  std::erase_if(posted_, [window](const MSG& message) {
    if (message.hwnd != window) {
      return false;
    }
    // A gesture's record belongs to its message; a message that is never handled must not keep it.
    if (message.message == WM_GESTURE) {
      CloseGestureInfoHandle(GestureInfoHandleFrom(message.lParam));
    }
    return true;
  });
  std::erase_if(timers_, [window](const Timer& timer) { return timer.window == window; });
  UnmarkForPaint(window);
}

void ThreadQueue::Abandon() {
  for (const std::shared_ptr<SentMessage>& sent : sent_) {
    // Set before the wake-up, because SentMessage::IsSignalled reads it. `result` keeps its
    // initial 0.
    sent->replied = true;
    sent->OnReplied();
    sent->WakeWaiters();
  }
  sent_.clear();
  posted_.clear();
  timers_.clear();
  paint_.clear();
  abandoned_ = true;
  // The scheduler was given a plain pointer, while windows may keep the queue alive beyond its
  // thread.
  Scheduler::Instance().RemoveTimedSource(this);
}

std::shared_ptr<ThreadQueue> CurrentThreadQueue() {
  QueueHolder& holder = CurrentHolder();
  // First use takes the scheduler's lock, so callers such as DestroyWindow fetch the queue before
  // they lock.
  if (!holder.queue) {
    holder.queue = std::make_shared<ThreadQueue>();
    Scheduler& scheduler = Scheduler::Instance();
    SchedulerLock lock = scheduler.Lock();
    scheduler.AddTimedSource(holder.queue.get());
    scheduler.SetIdlePump(&DispatchReadyMessages);
    lock.unlock();
    AddThreadEndObserver(&ReleaseCurrentThreadQueue);
  }
  return holder.queue;
}

// Asks without creating a queue, unlike CurrentThreadQueue.
bool HasThreadQueue() {
  return CurrentHolder().queue != nullptr;
}

}  // namespace platform
