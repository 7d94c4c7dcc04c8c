/*
 * Opens a window whose input a test can inspect afterwards. The window's procedure only applies
 * default handling, because Take removes mouse and gesture messages from the thread's queue before
 * dispatch and turns each into a Delivered record. Whatever else it finds there is dispatched as
 * in an ordinary message loop, so painting and other windows keep working.
 */
#include "tests/simulator/recording_window.h"

#include "platform/windowing/gesture.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"

namespace simulator::fixtures {
namespace {

constexpr std::u16string_view kClassName = u"SimulatorRecording";

platform::LRESULT Procedure(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                            platform::LPARAM lparam) {
  return platform::DefWindowProc(window, message, wparam, lparam);
}

void RegisterOnce() {
  // The static local's initialiser runs on the first call only, so building several windows
  // registers the class once.
  static const bool registered = [] {
    platform::WNDCLASS window_class;
    window_class.lpfnWndProc = &Procedure;
    window_class.lpszClassName = kClassName;
    return platform::RegisterClass(window_class) != 0;
  }();
  (void)registered;
}

platform::POINT MousePoint(platform::LPARAM lparam) {
  const auto word = static_cast<platform::DWORD>(lparam);
  // Both halves are signed 16-bit values. A low word of 0xFFFB must become -5, left of the window,
  // and not 65531.
  return platform::POINT{static_cast<std::int16_t>(platform::LoWord(word)),
                         static_cast<std::int16_t>(platform::HiWord(word))};
}

}  // namespace

RecordingWindow::RecordingWindow(platform::RECT rect) {
  RegisterOnce();
  window_ = platform::CreateWindowEx(0, kClassName, u"", platform::WS_VISIBLE, static_cast<int>(rect.left),
                                     static_cast<int>(rect.top), static_cast<int>(platform::RectWidth(rect)),
                                     static_cast<int>(platform::RectHeight(rect)), platform::HWND(),
                                     platform::HINSTANCE(), nullptr);
}

RecordingWindow::~RecordingWindow() {
  platform::DestroyWindow(window_);
}

std::vector<Delivered> RecordingWindow::Take() {
  std::vector<Delivered> taken;
  platform::MSG message;
  while (platform::PeekMessage(&message, platform::PM_REMOVE)) {
    if (message.hwnd != window_) {
      // PM_REMOVE has already taken the message off the queue, so skipping it here without
      // dispatching would lose it for its window.
      platform::DispatchMessage(message);
      continue;
    }
    if (message.message == platform::WM_GESTURE) {
      const platform::HGESTUREINFO handle = platform::GestureInfoHandleFrom(message.lParam);
      platform::GESTUREINFO info;
      platform::GetGestureInfo(handle, &info);
      // The record was copied into info first, so its fields stay readable after the handle is
      // closed.
      platform::CloseGestureInfoHandle(handle);
      taken.push_back(Delivered{message.message, message.wParam,
                                platform::POINT{info.ptsLocation.x, info.ptsLocation.y}, info.dwID, info.dwFlags,
                                info.dwSequenceID, info.ullArguments});
    } else if (message.message >= platform::WM_MOUSEMOVE && message.message <= platform::WM_LBUTTONUP) {
      taken.push_back(Delivered{message.message, message.wParam, MousePoint(message.lParam)});
    } else {
      platform::DispatchMessage(message);
    }
  }
  return taken;
}

}  // namespace simulator::fixtures
