// The second process of the window namespace tests: joins the namespace named on its command line, opens
// one top-level window of kPeerClass on a thread started through the platform (so that the shared clock
// waits for it), and answers the commands of namespace_peer_commands.h.

#include <cstddef>
#include <span>

#include <unistd.h>

#include "namespace_peer_commands.h"
#include "platform/base/kernel_object.h"
#include "platform/clock/tick_count.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/timers.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_tree.h"

namespace platform::testing {
namespace {

// Serves the home process from a window on its own thread. The main function joins the namespace,
// reports what it found there, starts the thread and stays joined until that thread has ended.
// PeerProcedure carries out the commands; where it must reach home, the handle comes in lParam or
// is looked up by class. Answers travel back as posted messages, as results of sends, or through
// the registry key both sides use.
constexpr UINT_PTR kTickTimer = 1;
constexpr DWORD kTickPeriod = 250;

HWND ToWindow(LPARAM lparam) {
  return HWND(static_cast<std::uint32_t>(lparam));
}

// Example: dwData 2 with the bytes 1, 2, 3 gives (2 + 6) * 1000 + 3 = 8003. Bytes count as 0 to
// 255, never negative.
LRESULT CopySum(const COPYDATASTRUCT& copy) {
  LRESULT sum = static_cast<LRESULT>(copy.dwData);
  for (const std::byte byte : std::span(static_cast<const std::byte*>(copy.lpData), copy.cbData)) {
    sum += static_cast<LRESULT>(byte);
  }
  return sum * kCopySumFactor + static_cast<LRESULT>(copy.cbData);
}

LRESULT PeerProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COPYDATA: {
      const auto& copy = *reinterpret_cast<const COPYDATASTRUCT*>(lparam);
      if (copy.dwData == kAnswerAndLeave) {
        // This only requests the quit. The sum below is still returned to the sender, and the loop
        // in RunWindow ends at a later GetMessage.
        PostQuitMessage(0);
      }
      return CopySum(copy);
    }
    case kEcho:
      PostMessage(ToWindow(lparam), kEchoed, wparam, 0);
      return 0;
    case kNest:
      // Home is still waiting for the answer to kNest, so it must serve this send during its own
      // wait.
      return SendMessage(ToWindow(lparam), kDouble, wparam, 0) + 1;
    case kHang:
      // Posted before the thread stops, so home can learn that the peer has reached the hang.
      PostMessage(ToWindow(lparam), kHanging, 0, 0);
      pause();
      return 0;
    case kStartTicks:
      SetTimer(window, kTickTimer, kTickPeriod, nullptr);
      return 0;
    case kWriteValue:
      RegistrySetDWORD(HKEY_CURRENT_USER, kSharedKey, kPeerValue, static_cast<DWORD>(wparam));
      return 0;
    case kReadValue: {
      DWORD value = 0;
      return Succeeded(RegistryGetDWORD(HKEY_CURRENT_USER, kSharedKey, kHomeValue, &value))
                 ? static_cast<LRESULT>(value)
                 : -1;
    }
    case kDeleteKey:
      RegDeleteKey(HKEY_CURRENT_USER, kSharedKey);
      return 0;
    case kChildAt: {
      HWND child = GetWindow(ToWindow(lparam), GW_CHILD);
      // Takes n steps from the front child and stops early when the chain ends, leaving a null
      // handle.
      for (WPARAM n = 0; child && n < wparam; ++n) {
        child = GetWindow(child, GW_HWNDNEXT);
      }
      return static_cast<LRESULT>(child.Id());
    }
    case WM_TIMER:
      // Home is looked up at each tick, so no handle has to be kept between messages.
      PostMessage(FindWindow(kHomeClass, u""), kTicked, GetTickCount(), 0);
      return 0;
    default:
      return DefWindowProc(window, message, wparam, lparam);
  }
}

void ReportJoin() {
  DWORD value = 0;
  // The value is read only if home's window was found; either failure reports kNothingJoined.
  const bool found =
      FindWindow(kHomeClass, u"") && Succeeded(RegistryGetDWORD(HKEY_CURRENT_USER, kSharedKey, kHomeValue, &value));
  RegistrySetDWORD(HKEY_CURRENT_USER, kSharedKey, kJoinedValue, found ? value : kNothingJoined);
}

// The window is created on the thread that runs the loop, because messages go to the queue of the
// creating thread.
DWORD RunWindow(void* /*parameter*/) {
  RegisterClass(WNDCLASS{0, &PeerProcedure, HINSTANCE{}, kPeerClass});
  CreateWindowEx(0, kPeerClass, u"peer", 0, 0, 0, 0, 0, HWND{}, HINSTANCE{}, nullptr);
  MSG message;
  while (GetMessage(&message)) {
    DispatchMessage(message);
  }
  return 0;
}

}  // namespace
}  // namespace platform::testing

int main(int argc, char** argv) {
  if (argc != 2 || !platform::JoinWindowNamespace(argv[1])) {
    return 1;
  }
  platform::testing::ReportJoin();
  const platform::HANDLE thread = platform::CreateThread(&platform::testing::RunWindow, nullptr);
  // Leaving the namespace has to wait until the window's thread has finished.
  platform::WaitForSingleObject(thread, platform::INFINITE);
  platform::CloseHandle(thread);
  platform::LeaveWindowNamespace();
  return 0;
}
