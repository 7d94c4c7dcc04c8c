#pragma once

// PlayerHost: the stand-in player's main window and the plug-in it carries. Open reads the library
// (player_library.h), registers the plug-in library's class (DllRegisterServer), creates the plug-in
// through its class factory, hands it the core and creates its window under the player's; Close unloads it with
// Destroy, SetCore(null) and Release. The window answers the simulator's commands (player_link.h) and follows the clock
// on a timer. The player's thread only; one host a thread.

#include <string>

#include "include/media/player_interfaces.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/windowing/window_types.h"
#include "simulator/player/player_core.h"

namespace simulator {

class PlayerHost {
 public:
  PlayerHost() = default;
  PlayerHost(const PlayerHost&) = delete;
  PlayerHost& operator=(const PlayerHost&) = delete;
  ~PlayerHost();

  // The window, then the plug-in. A failure is written on standard error; what was made stays for Close.
  platform::HRESULT Open();
  // Unloads the plug-in and destroys the window; a second call does nothing.
  void Close();

 private:
  static platform::LRESULT Procedure(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                     platform::LPARAM lparam);
  platform::HRESULT LoadPlugin();
  // The simulator's command; false for one that is not understood.
  bool Command(const platform::COPYDATASTRUCT& copy);

  platform::HWND window_;
  platform::HMODULE module_;
  platform::RefPtr<PlayerCore> core_ = platform::MakeRef<PlayerCore>();
  platform::RefPtr<media::IWMPPluginUI> plugin_;
};

}  // namespace simulator
