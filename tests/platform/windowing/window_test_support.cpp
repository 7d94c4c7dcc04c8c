#include "window_test_support.h"

#include <utility>

#include "platform/windowing/messages.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace platform::testing {
namespace {

LRESULT RecordingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Log().Add(Received{window, message, wparam, lparam});
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(lparam);
    SetWindowLongPtr(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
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

}  // namespace platform::testing
