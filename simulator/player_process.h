#pragma once

// The media player as a second program: the one launch that starts a host program. The simulator
// starts it when the home screen launches the player, or when a script says so, unless it runs already;
// it joins the simulator's window namespace. The player's library is kept in the registry
// (player_library.h), which each player reads as it starts. UI thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/base/types.h"
#include "simulator/player/player_link.h"

namespace simulator {

// Where the player program is and what it must join: the namespace's socket and the device folders.
struct PlayerProgram {
  std::filesystem::path program;
  std::string socket;
  std::filesystem::path system_folder;
  std::filesystem::path files_folder;
};

// What `player` asks.
enum class PlayerAction { kStart, kPlay, kPause, kNext, kError, kQuit, kKill };
std::optional<PlayerAction> ParsePlayerAction(std::string_view word);

struct PlayerTrack {
  std::u16string title;
  std::u16string author;
  std::uint32_t seconds = 0;
  std::u16string cover;  // a device path, or empty
};

class PlayerProcess {
 public:
  PlayerProcess() = default;
  PlayerProcess(const PlayerProcess&) = delete;
  PlayerProcess& operator=(const PlayerProcess&) = delete;
  ~PlayerProcess();

  // Without a program nothing can be started.
  void SetProgram(std::optional<PlayerProgram> program) { program_ = std::move(program); }

  // Starts the player with `arguments` (one word each) and waits, a bounded time, for its main window,
  // serving sends meanwhile. True at once when it runs already; false with the reason when it cannot be
  // started or shows no window.
  bool Start(const std::vector<std::u16string>& arguments, std::string* failure);
  // Adds the track to the library, and hands it to a running player; false with the reason otherwise.
  bool AddTrack(const PlayerTrack& track, std::string* failure);
  // The player's own controls, quit included; false with the reason when no player runs or it refuses.
  bool Command(PlayerCommand command, std::string* failure);
  // Ends the program as a crash would, and waits until its windows have gone.
  bool Kill(std::string* failure);
  // Asks a running player to quit, and kills it when it does not within a bounded time.
  void Stop();
  // Whether the program runs (a dead one is reaped).
  bool IsRunning();

 private:
  // Polls `done` for up to `host_milliseconds` of host time, serving this thread's messages.
  static bool WaitFor(bool (*done)(), int host_milliseconds);

  std::optional<PlayerProgram> program_;
  pid_t pid_ = 0;
};

}  // namespace simulator
