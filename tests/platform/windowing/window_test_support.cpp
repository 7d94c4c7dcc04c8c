/*
 * Records what the windows of one shared class receive and runs such a window on a second thread.
 * A message passes through the recording procedure into the process-wide log, from which tests
 * take it; the lock in the log lets several threads add at once. A pump thread makes its own
 * window, so its messages are handled on that thread until kQuitPump ends the loop. Making a
 * window or a pump thread registers the class first, so callers need no setup of their own.
 */
#include "window_test_support.h"

#include <utility>

#include "platform/base/kernel_object.h"
#include "platform/clock/control.h"
#include "platform/clock/tick_count.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace platform::testing {
namespace {

LRESULT RecordingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Received received{window, message, wparam, lparam, GetTickCount(), std::this_thread::get_id(), std::nullopt};
  if (message == WM_WINDOWPOSCHANGED) {
    // The record lies behind a pointer that is good only during this call, so it is copied before
    // the entry is stored.
    received.position = *reinterpret_cast<const WINDOWPOS*>(lparam);
  }
  Log().Add(received);
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(lparam);
    SetWindowLongPtr(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (message == kQuitPump) {
    PostQuitMessage(static_cast<int>(wparam));
  }
  return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

void MessageLog::Add(const Received& received) {
  std::lock_guard lock(mutex_);
  entries_.push_back(received);
}

std::vector<Received> MessageLog::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(entries_, {});
}

std::vector<Received> MessageLog::Take(UINT message) {
  std::vector<Received> matching;
  // Taking one kind of message empties the whole log; entries of other kinds are dropped, not kept
  // for a later call.
  for (const Received& received : Take()) {
    if (received.message == message) {
      matching.push_back(received);
    }
  }
  return matching;
}

MessageLog& Log() {
  static MessageLog log;
  return log;
}

void RegisterRecordingClass() {
  // The initialiser of a local static runs once even when several threads arrive together, so the
  // class is never registered twice.
  static const bool registered = [] {
    WNDCLASS window_class;
    window_class.lpfnWndProc = &RecordingProc;
    window_class.lpszClassName = kRecordingClass;
    return RegisterClass(window_class) != 0;
  }();
  (void)registered;
}

HWND MakeWindow(DWORD style, HWND parent, RECT rect, std::u16string_view title) {
  RegisterRecordingClass();
  return CreateWindowEx(0, kRecordingClass, title, style, rect.left, rect.top, RectWidth(rect), RectHeight(rect),
                        parent, HINSTANCE{}, nullptr);
}

PumpThread::PumpThread() {
  RegisterRecordingClass();
  thread_ = CreateThread(&PumpThread::Run, this);
  AdvanceClock(0);
}

PumpThread::~PumpThread() {
  // A pump that has already returned needs no quit message; the wait below then ends at once.
  if (!HasEnded()) {
    PostMessage(window_, kQuitPump, 0, 0);
  }
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
}

bool PumpThread::HasEnded() const {
  return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0;
}

DWORD PumpThread::Run(void* parameter) {
  auto& self = *static_cast<PumpThread*>(parameter);
  self.id_ = std::this_thread::get_id();
  self.window_ = MakeWindow(0, HWND{});
  MSG message;
  // GetMessage returns false for the quit message, which is therefore not counted, and whose
  // wParam becomes the thread's exit code.
  while (GetMessage(&message)) {
    ++self.retrieved_;
    DispatchMessage(message);
  }
  return static_cast<DWORD>(message.wParam);
}

}  // namespace platform::testing
