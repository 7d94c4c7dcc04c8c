/*
 * Moves window messages between threads and runs the window procedures. Posts go to the queue of
 * the window's thread; sends run the procedure directly or are handed to that thread, which
 * answers them whenever it retrieves messages or itself waits for a reply. Windows, queues and
 * sent calls are touched under the scheduler's lock, but procedures run without it because they
 * may call back into these functions. A handle not found in the window table is tried in the other
 * processes of the namespace before the call fails.
 */
#include <memory>

#include "platform/base/last_error.h"
#include "platform/base/pump_turn.h"
#include "platform/clock/tick_count.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window_namespace.h"
#include "platform/windowing/window_table.h"

namespace platform {

// Enter with the lock held; it is held again on return but is released around each procedure, so
// the caller must not rely on window pointers found earlier. The loop takes one call at a time and
// so also picks up calls that arrive while a procedure runs.
bool AnswerSentMessages(SchedulerLock& lock, ThreadQueue& queue) {
  bool answered = false;
  while (std::shared_ptr<SentMessage> sent = queue.TakeSent()) {
    answered = true;
    const Window* window = TheWindows().Find(sent->window);
    const WNDPROC procedure = window ? window->procedure : nullptr;
    lock.unlock();
    // A window destroyed since the send has no procedure, and its sender gets 0 instead of waiting
    // forever.
    const LRESULT result = procedure ? procedure(sent->window, sent->message, sent->wparam, sent->lparam) : 0;
    lock.lock();
    // The result is stored before `replied` is set and the sender woken, as the sender reads it
    // once it sees the flag.
    sent->result = result;
    sent->replied = true;
    sent->OnReplied();
    sent->WakeWaiters();
  }
  return answered;
}

namespace {

// Queues the call on the target thread and waits for the reply while still serving calls sent to
// this thread. Without that, two threads sending to each other would both wait forever: if A sends
// to B and B's procedure sends back to A, A answers B here, B finishes, and A gets its reply.
LRESULT SendAcrossThreads(SchedulerLock& lock, ThreadQueue& own, const std::shared_ptr<ThreadQueue>& target,
                          HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto sent = std::make_shared<SentMessage>();
  sent->window = window;
  sent->message = message;
  sent->wparam = wparam;
  sent->lparam = lparam;
  target->Send(sent);
  Waitable* const objects[] = {sent.get(), &own.SentSignal()};
  Scheduler& scheduler = Scheduler::Instance();
  while (!sent->replied) {
    // Index 0 is the reply and index 1 is a call sent to this thread. Either way the loop tests
    // `replied` again.
    if (scheduler.Wait(lock, objects, INFINITE) == 1) {
      AnswerSentMessages(lock, own);
    }
  }
  return sent->result;
}

// Retrieval: sent calls are answered first, then the next message is taken. `answered`, when given, is
// set when a sent call was answered, which is work done even when no message follows.
bool Turn(MSG* message, bool remove, bool may_sleep, bool* answered = nullptr) {
  const std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  Scheduler& scheduler = Scheduler::Instance();
  for (;;) {
    {
      // The lock lives only in this block, so it is free when the pump's turn ends below.
      SchedulerLock lock = scheduler.Lock();
      if (AnswerSentMessages(lock, *queue) && answered) {
        *answered = true;
      }
      if (const std::optional<MSG> next = queue->Next(remove)) {
        *message = *next;
        return true;
      }
    }
    if (!may_sleep) {
      return false;
    }
    // The turn is over: what the pump had ready is dispatched and it is about to sleep.
    EndPumpTurn();
    SchedulerLock lock = scheduler.Lock();
    Waitable* const objects[] = {queue.get()};
    // Waking only means the queue has something, perhaps just a sent call, so the loop looks again
    // rather than returning.
    scheduler.Wait(lock, objects, INFINITE);
  }
}

}  // namespace

bool PostMessage(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  const DWORD time = GetTickCount();
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = TheWindows().Find(handle);
  if (!window) {
    if (const std::optional<bool> posted = PostAcrossProcesses(handle, message, wparam, lparam)) {
      return *posted;
    }
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  window->queue->Post(MSG{handle, message, wparam, lparam, time, POINT{}});
  return true;
}

LRESULT SendMessage(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  const std::shared_ptr<ThreadQueue> own = CurrentThreadQueue();
  SchedulerLock lock = Scheduler::Instance().Lock();
  const Window* window = TheWindows().Find(handle);
  if (!window) {
    if (const std::optional<LRESULT> result = SendAcrossProcesses(lock, *own, handle, message, wparam, lparam)) {
      return *result;
    }
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // A queue marked abandoned gets no call, and the sender receives 0 at once.
  if (window->queue->IsAbandoned()) {
    return 0;
  }
  // Both are copied while the lock is held, because the window may be destroyed once it is
  // released.
  const std::shared_ptr<ThreadQueue> target = window->queue;
  const WNDPROC procedure = window->procedure;
  if (target != own) {
    return SendAcrossThreads(lock, *own, target, handle, message, wparam, lparam);
  }
  lock.unlock();
  return procedure(handle, message, wparam, lparam);
}

// The time-out applies only to windows of other processes. For a window in this process the inner
// block releases the lock and plain SendMessage follows, which waits without a limit.
bool SendMessageTimeout(HWND handle, UINT message, WPARAM wparam, LPARAM lparam, DWORD timeout, LRESULT* result) {
  if (!result) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  {
    const std::shared_ptr<ThreadQueue> own = CurrentThreadQueue();
    SchedulerLock lock = Scheduler::Instance().Lock();
    if (!TheWindows().Find(handle)) {
      bool timed_out = false;
      const std::optional<LRESULT> reply =
          SendAcrossProcesses(lock, *own, handle, message, wparam, lparam, timeout, &timed_out);
      if (!reply) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
      }
      *result = *reply;
      // A late peer still yields a reply value, so `result` is written even when this returns
      // false.
      return !timed_out;
    }
  }
  *result = SendMessage(handle, message, wparam, lparam);
  return true;
}

bool GetMessage(MSG* message) {
  if (!message) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // A turn that may sleep returns only after filling `message`, so its result needs no check.
  Turn(message, true, true);
  return message->message != WM_QUIT;
}

bool PeekMessage(MSG* message, UINT remove) {
  if (!message) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return Turn(message, (remove & PM_REMOVE) != 0, false);
}

// A timer that has its own procedure bypasses the window procedure: it receives the current tick
// count in place of lParam, and the result is 0. Both procedures are looked up under the lock and
// called after it is released.
LRESULT DispatchMessage(const MSG& message) {
  const std::shared_ptr<ThreadQueue> own = CurrentThreadQueue();
  WNDPROC procedure = nullptr;
  TIMERPROC timer_procedure = nullptr;
  {
    SchedulerLock lock = Scheduler::Instance().Lock();
    if (message.message == WM_TIMER) {
      timer_procedure = own->TimerProcedure(message.hwnd, message.wParam);
    }
    if (const Window* window = TheWindows().Find(message.hwnd)) {
      procedure = window->procedure;
    }
  }
  if (timer_procedure) {
    timer_procedure(message.hwnd, message.message, message.wParam, GetTickCount());
    return 0;
  }
  return procedure ? procedure(message.hwnd, message.message, message.wParam, message.lParam) : 0;
}

void PostQuitMessage(int exit_code) {
  const std::shared_ptr<ThreadQueue> queue = CurrentThreadQueue();
  SchedulerLock lock = Scheduler::Instance().Lock();
  queue->RequestQuit(exit_code);
}

bool DispatchReadyMessages() {
  if (!HasThreadQueue()) {
    return false;
  }
  // Answering a send counts: the sender runs on, and the manual clock's advance must wait for it.
  bool dispatched = false;
  MSG message;
  while (Turn(&message, true, false, &dispatched)) {
    // Stops at a quit request without counting it as dispatched, so a queue holding only WM_QUIT
    // makes this return false.
    if (message.message == WM_QUIT) {
      // Leave the request to the thread's own pump.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    DispatchMessage(message);
    dispatched = true;
  }
  if (dispatched) {
    EndPumpTurn();
  }
  return dispatched;
}

}  // namespace platform
