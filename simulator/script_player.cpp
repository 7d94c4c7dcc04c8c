/*
 * Carries out the script's media player commands: a track line adds an entry to the player's
 * library, while a player line starts, kills or sends a command to its process. The outcome and
 * error text go straight back to ScriptRunner::Execute.
 */
#include <string>

#include "platform/base/utf.h"
#include "simulator/player_process.h"
#include "simulator/script_runner.h"

namespace simulator {
namespace {

constexpr std::size_t kCoverWord = 3;

// Whatever is not listed becomes kQuit, kStart and kKill included, so ExecutePlayer must take
// those two out before it calls this.
PlayerCommand CommandOf(PlayerAction action) {
  switch (action) {
    case PlayerAction::kPlay:
      return PlayerCommand::kPlay;
    case PlayerAction::kPause:
      return PlayerCommand::kPause;
    case PlayerAction::kNext:
      return PlayerCommand::kNext;
    case PlayerAction::kError:
      return PlayerCommand::kError;
    default:
      return PlayerCommand::kQuit;
  }
}

}  // namespace

bool ScriptRunner::ExecutePlayer(const Command& command, std::string* error) {
  PlayerProcess& player = phone_.ThePlayer();
  if (command.kind == CommandKind::kTrack) {
    // The cover is the optional fourth word; a shorter line gets an empty one.
    const std::u16string cover =
        command.words.size() > kCoverWord ? platform::Utf8ToUtf16(command.words[kCoverWord]) : std::u16string();
    return player.AddTrack({platform::Utf8ToUtf16(command.words[0]), platform::Utf8ToUtf16(command.words[1]),
                            static_cast<std::uint32_t>(command.numbers[0]), cover},
                           error);
  }
  switch (*ParsePlayerAction(command.words[0])) {
    case PlayerAction::kStart:
      return player.Start({}, error);
    case PlayerAction::kKill:
      return player.Kill(error);
    default:
      return player.Command(CommandOf(*ParsePlayerAction(command.words[0])), error);
  }
}

}  // namespace simulator
