#pragma once

// A recording window class for the windowing tests: every window of it logs the messages it receives.

#include <mutex>
#include <string_view>
#include <vector>

#include "platform/windowing/window.h"

namespace platform::testing {

struct Received {
  HWND window;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;

  friend bool operator==(const Received&, const Received&) = default;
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

// Registers the recording class once. Its procedure logs every message, keeps WM_CREATE's parameter as
// user data and passes everything on to DefWindowProc.
void RegisterRecordingClass();

HWND MakeWindow(DWORD style, HWND parent, RECT rect = RECT{0, 0, 100, 100}, std::u16string_view title = u"");

}  // namespace platform::testing
