// atrium-player: the media player that the simulator starts as a second program. It joins the
// simulator's window namespace (and so its windows, registry and clock), lays the same device folders,
// and runs its window and plug-in on a thread started through the platform, which the shared clock
// waits for.
//
//   atrium-player SOCKET SYSTEM-FOLDER FILES-FOLDER [PLAYER-ARGUMENTS...]

#include <cstdio>

#include "platform/base/kernel_object.h"
#include "platform/files/control.h"
#include "platform/threads/thread.h"
#include "platform/threads/wait.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_tree.h"
#include "simulator/player/player_host.h"
#include "simulator/shell_windows.h"

namespace {

constexpr int kRequiredArguments = 4;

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < kRequiredArguments) {
    std::fprintf(stderr, "usage: atrium-player SOCKET SYSTEM-FOLDER FILES-FOLDER [ARGUMENTS...]\n");
    return 2;
  }
  if (!platform::JoinWindowNamespace(argv[1])) {
    std::fprintf(stderr, "player: cannot join the window namespace at %s\n", argv[1]);
    return 1;
  }
  // The join brought the shell's windows: the plug-in looks for the home screen below its desktop.
  platform::SetDesktopWindow(platform::FindWindow(simulator::kDesktopClass, u""));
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
