#pragma once

// A recording window class for the windowing tests: every window of it logs the messages it receives,
// and a pump thread that owns such a window.

#include <atomic>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/handle.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"

namespace platform::testing {

struct Received {
  HWND window;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  // The tick count and the thread the procedure ran at and on.
  DWORD tick = 0;
  std::thread::id thread;
  // WM_WINDOWPOSCHANGED's record, copied while it is valid.
  std::optional<WINDOWPOS> position;
};

// Messages received by windows of the recording class, from any thread.
class MessageLog {
 public:
  void Add(const Received& received);
  std::vector<Received> Take();
  // Only the entries of `message`.
  std::vector<Received> Take(UINT message);

 private:
  std::mutex mutex_;
  std::vector<Received> entries_;
};

MessageLog& Log();

constexpr std::u16string_view kRecordingClass = u"RecordingWindow";
// A recording window that receives this ends its thread's pump (PostQuitMessage with wParam).
constexpr UINT kQuitPump = WM_APP + 1;

// Registers the recording class once. Its procedure logs every message, keeps WM_CREATE's parameter as
// user data, quits on kQuitPump and passes everything on to DefWindowProc.
void RegisterRecordingClass();

HWND MakeWindow(DWORD style, HWND parent, RECT rect = RECT{0, 0, 100, 100}, std::u16string_view title = u"");

// A thread started through the platform that creates one recording window and pumps with GetMessage until
// it quits. Needs the manual clock: the constructor advances it by 0 so the window exists on return.
class PumpThread {
 public:
  PumpThread();
  // Quits the pump, if it still runs, and waits for the thread.
  ~PumpThread();
  PumpThread(const PumpThread&) = delete;
  PumpThread& operator=(const PumpThread&) = delete;

  HWND Window() const { return window_; }
  std::thread::id Id() const { return id_; }
  // How many messages GetMessage has returned so far.
  int Retrieved() const { return retrieved_; }
  // Whether the thread has returned (its handle is signalled).
  bool HasEnded() const;

 private:
  static DWORD Run(void* parameter);

  HANDLE thread_;
  std::atomic<HWND> window_;
  std::atomic<std::thread::id> id_;
  std::atomic<int> retrieved_{0};
};

}  // namespace platform::testing
