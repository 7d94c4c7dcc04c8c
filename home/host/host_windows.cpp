// The window classes of the Today item and their procedures.

#include "home/host/navbar/nav_bar_frame.h"
#include "home/host/shell_instance.h"
#include "home/host/today_item.h"
#include "home/host/util/host_module.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"

namespace home {
namespace {

// With CS_DBLCLKS the second press of a quick pair arrives as a double-click message, which
// HostWndProc leaves to default handling, so it does not count as another tap.
constexpr platform::UINT kWindowClassStyle = platform::CS_VREDRAW | platform::CS_HREDRAW | platform::CS_DBLCLKS;
// What the item window answers to its destruction and to the cache message, instead of default handling.
constexpr platform::LRESULT kHandled = 1;

// Null until WM_CREATE has stored the pointer, and again for the item window once its WM_DESTROY
// has cleared it.
CTodayItemHost* HostOf(platform::HWND window) {
  return reinterpret_cast<CTodayItemHost*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
}

CTodayItemHost* KeepCreationHost(platform::HWND window, platform::LPARAM lparam) {
  // The pointer is the last argument of the window's creation call. It is kept in the window's
  // user data, where HostOf finds it for later messages, and may be null.
  auto* host = static_cast<CTodayItemHost*>(reinterpret_cast<const platform::CREATESTRUCT*>(lparam)->lpCreateParams);
  platform::SetWindowLongPtr(window, platform::GWL_USERDATA, reinterpret_cast<platform::LONG_PTR>(host));
  return host;
}

// The navigation-bar frame follows the host window's size to the shell's work area.
void FollowWorkArea(platform::LPARAM lparam) {
  CNavBarFrame* frame = GetNavBarFrame();
  if (!frame) {
    return;
  }
  const auto* position = reinterpret_cast<const platform::WINDOWPOS*>(lparam);
  const platform::SIZE size = frame->GetWindowSize();
  // cx and cy mean nothing when SWP_NOSIZE is set, so a plain move is ignored. With a 240 by 320
  // frame, a change to 320 by 240 resizes it, while one that reports 240 by 320 again does
  // nothing.
  if ((position->flags & platform::SWP_NOSIZE) == 0 && (size.cx != position->cx || size.cy != position->cy)) {
    frame->ResizeToWorkArea();
  }
}

platform::LRESULT HostWndProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                              platform::LPARAM lparam) {
  switch (message) {
    case platform::WM_CREATE:
      if (CTodayItemHost* host = KeepCreationHost(window, lparam)) {
        host->host_window = window;
      }
      return 0;
    case platform::WM_DESTROY:
      return kHandled;
    case platform::WM_WINDOWPOSCHANGED:
      FollowWorkArea(lparam);
      // Since the message does not reach DefWindowProc, the host window gets no WM_SIZE or
      // WM_MOVE; size changes have to be handled here.
      return 0;
    case platform::WM_LBUTTONDOWN: {
      const CTodayItemHost* host = HostOf(window);
      // A tap can come before the host has a shell instance, and is then dropped.
      if (!host || !host->shell_instance) {
        return 0;
      }
      const auto point = static_cast<platform::DWORD>(lparam);
      // The position is packed with x in the low word and y in the high word: 0x00500014 is x 20,
      // y 80.
      return host->shell_instance->OnTap(wparam, platform::LoWord(point), platform::HiWord(point));
    }
    default:
      return platform::DefWindowProc(window, message, wparam, lparam);
  }
}

platform::LRESULT TodayItemWndProc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                   platform::LPARAM lparam) {
  switch (message) {
    case platform::WM_CREATE:
      KeepCreationHost(window, lparam);
      return platform::DefWindowProc(window, message, wparam, lparam);
    case platform::WM_DESTROY:
      if (CTodayItemHost* host = HostOf(window)) {
        // Cleared before the teardown, so that a message arriving while it runs finds no host in
        // the window.
        platform::SetWindowLongPtr(window, platform::GWL_USERDATA, 0);
        TeardownTodayItem(host);
      }
      return kHandled;
    case TODAY_MSG_CLEAR_CACHE:
      return kHandled;
    default:
      return platform::DefWindowProc(window, message, wparam, lparam);
  }
}

void RegisterWindowClass(std::u16string_view name, platform::WNDPROC procedure) {
  platform::WNDCLASS window_class;
  window_class.style = kWindowClassStyle;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = HostModule();
  window_class.lpszClassName = name;
  // A class left registered by an earlier start is reused.
  static_cast<void>(platform::RegisterClass(window_class));
}

}  // namespace

// The module handle must already be set, as the classes are registered under it; DllMain sets it
// when the library is loaded.
void RegisterHostWindowClasses() {
  RegisterWindowClass(kHostWindowClass, &HostWndProc);
  RegisterWindowClass(kItemWindowClass, &TodayItemWndProc);
}

void UnregisterHostWindowClasses() {
  // The results are ignored because a class may not be registered at all, for instance when the
  // library is unloaded before any item was made.
  static_cast<void>(platform::UnregisterClass(kHostWindowClass, HostModule()));
  static_cast<void>(platform::UnregisterClass(kItemWindowClass, HostModule()));
}

}  // namespace home
