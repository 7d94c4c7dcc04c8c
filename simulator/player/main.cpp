// atrium-player: the media player that the simulator starts as a second program. It joins the
// simulator's window namespace (and so its registry and clock), lays the same device folders, and runs
// its window and plug-in on a thread started through the platform, which the shared clock waits for.
//
//   atrium-player SOCKET SYSTEM-FOLDER FILES-FOLDER LAUNCH-MARK [PLAYER-ARGUMENTS...]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/base/kernel_object.h"
#include "platform/files/control.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_tree.h"
#include "simulator/player/player_host.h"
#include "simulator/player/player_link.h"
#include "simulator/shell_windows.h"

namespace {

constexpr int kRequiredArguments = 5;
constexpr int kMarkArgument = 4;
constexpr int kDecimal = 10;
// Host time.
constexpr int kArrivalWait = 5000;
constexpr std::chrono::milliseconds kPollPause{2};

// `parameter` is the int that receives the program's exit status.
platform::DWORD RunPlayer(void* parameter) {
  simulator::PlayerHost host;
  if (platform::Failed(host.Open())) {
    *static_cast<int*>(parameter) = 1;
    return 1;
  }
  platform::MSG message;
  while (platform::GetMessage(&message)) {
    platform::DispatchMessage(message);
  }
  return 0;
}

// Waits, bounded, until the simulator's state has arrived (player_link.h), then takes the shell's
// desktop window, below which the plug-in looks for the home screen.
bool AwaitSimulator(platform::DWORD mark) {
  for (auto polls = kArrivalWait / kPollPause.count(); polls > 0; --polls) {
    platform::DWORD seen = 0;
    if (platform::Succeeded(platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, simulator::kPlayerKey,
                                                       simulator::kLaunchMarkValue, &seen)) &&
        seen == mark) {
      platform::SetDesktopWindow(platform::FindWindow(simulator::kDesktopClass, u""));
      return true;
    }
    std::this_thread::sleep_for(kPollPause);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < kRequiredArguments) {
    std::fprintf(stderr, "usage: atrium-player SOCKET SYSTEM-FOLDER FILES-FOLDER LAUNCH-MARK [ARGUMENTS...]\n");
    return 2;
  }
  if (!platform::JoinWindowNamespace(argv[1])) {
    std::fprintf(stderr, "player: cannot join the window namespace at %s\n", argv[1]);
    return 1;
  }
  if (!AwaitSimulator(static_cast<platform::DWORD>(std::strtoul(argv[kMarkArgument], nullptr, kDecimal)))) {
    std::fprintf(stderr, "player: the simulator's state does not arrive\n");
    return 1;
  }
  if (!platform::SetDeviceFolders(argv[2], argv[3])) {
    std::fprintf(stderr, "player: cannot lay the device folders\n");
    return 1;
  }
  int status = 0;
  const platform::HANDLE thread = platform::CreateThread(&RunPlayer, &status);
  platform::WaitForSingleObject(thread, platform::INFINITE);
  platform::CloseHandle(thread);
  platform::LeaveWindowNamespace();
  return status;
}
