#pragma once

// A thread's window-message queue: posted messages, calls sent from other threads, windows waiting to be
// painted, and timers. Internal to the windowing service; every member runs under the scheduler's lock.
// The queue is a Waitable, signalled while there is something to retrieve, and a TimedSource, so that
// the manual clock brings its timers due.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/threads/scheduler.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_types.h"

namespace platform {

using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR timer_id, DWORD tick_count);

// A call handed to the window's thread by SendMessage from another thread, or from another process.
struct SentMessage : public Waitable {
  HWND window;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  LRESULT result = 0;
  bool replied = false;

  bool IsSignalled() const override { return replied; }
  // Under the lock, once `result` is set: a call from another process sends its reply from here.
  virtual void OnReplied() {}
};

struct Timer {
  HWND window;  // null for a thread timer
  UINT_PTR id = 0;
  ClockMillis period = 0;
  ClockMillis due = 0;
  std::uint64_t order = 0;
  TIMERPROC procedure = nullptr;
};

class ThreadQueue final : public Waitable, public TimedSource {
 public:
  ThreadQueue();

  bool IsSignalled() const override;
  std::optional<ClockMillis> WakeTime() const override;
  std::optional<ClockMillis> NextDueAfter(ClockMillis now) const override;
  void OnTimeReached(ClockMillis now) override;

  void Post(const MSG& message);
  // Hands a call to this thread; the caller waits for `sent` to be replied.
  void Send(std::shared_ptr<SentMessage> sent);
  std::shared_ptr<SentMessage> TakeSent();
  // Signalled while calls from other threads wait here: what a thread waiting for its own send's reply
  // also watches, so that two threads sending to each other do not deadlock.
  Waitable& SentSignal() { return sent_signal_; }

  // The next message to retrieve, taken out when `remove` (a timer then starts its next period).
  std::optional<MSG> Next(bool remove);

  void MarkForPaint(HWND window);
  void UnmarkForPaint(HWND window);

  // A window timer replaces the window's timer of the same id; a thread timer with an unknown id gets a
  // new one. Returns the timer's id.
  UINT_PTR SetTimer(HWND window, UINT_PTR id, DWORD elapse, TIMERPROC procedure);
  bool KillTimer(HWND window, UINT_PTR id);
  TIMERPROC TimerProcedure(HWND window, UINT_PTR id) const;
  std::size_t TimerCount() const { return timers_.size(); }

  void RequestQuit(int exit_code);
  // Drops what is queued for a dead window: posts, timers, paint.
  void ForgetWindow(HWND window);
  // The thread ended: answer waiting senders with 0, drop everything, stop taking part in time.
  void Abandon();
  bool IsAbandoned() const { return abandoned_; }

 private:
  class SentPending final : public Waitable {
   public:
    explicit SentPending(const ThreadQueue& queue) : queue_(queue) {}
    bool IsSignalled() const override { return !queue_.sent_.empty(); }

   private:
    const ThreadQueue& queue_;
  };

  // The earliest due timer, the first set among equals.
  std::optional<std::size_t> DueTimer(ClockMillis now) const;
  void WakeEveryone();

  std::deque<MSG> posted_;
  std::deque<std::shared_ptr<SentMessage>> sent_;
  std::vector<HWND> paint_;
  std::vector<Timer> timers_;
  std::uint64_t next_timer_order_ = 0;
  UINT_PTR next_thread_timer_id_ = 0;
  std::optional<int> quit_code_;
  bool abandoned_ = false;
  SentPending sent_signal_{*this};
};

// Runs the calls that other threads and processes handed to `queue`, the calling thread's, each answered
// as it returns; true when there were any. `lock` is held on entry and on return, released meanwhile.
bool AnswerSentMessages(SchedulerLock& lock, ThreadQueue& queue);

// The calling thread's queue, made on first use; it lives while the thread or one of its windows does.
std::shared_ptr<ThreadQueue> CurrentThreadQueue();

// True when the calling thread has a queue (it created a window or asked for one).
bool HasThreadQueue();

}  // namespace platform
