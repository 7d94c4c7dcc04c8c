/*
 * Runs the player as a child process and steers it through its main window. Start spawns the
 * program and waits for the window, AddTrack and Command send to it, and quitting or killing waits
 * for it to go. The methods share pid_, which is above 0 while a child is held and 0 otherwise;
 * IsRunning clears it once the child has died. The polling waits keep dispatching this thread's
 * messages, so a player that sends to the simulator meanwhile gets its answer.
 */
#include "simulator/player_process.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/base/utf.h"
#include "platform/windowing/control.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_tree.h"
#include "simulator/player/player_library.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere else.

namespace simulator {
namespace {

// Host time: how long a player may take to show its window, to quit, and to vanish once killed.
constexpr int kStartWait = 10000;
constexpr int kQuitWait = 10000;
constexpr int kVanishWait = 10000;
// Host time the player has to answer a command.
constexpr platform::DWORD kCommandWait = 30000;
constexpr std::chrono::milliseconds kPollPause{2};

struct ActionName {
  std::string_view name;
  PlayerAction action;
};
constexpr std::array<ActionName, 7> kActions = {{
    {"start", PlayerAction::kStart},
    {"play", PlayerAction::kPlay},
    {"pause", PlayerAction::kPause},
    {"next", PlayerAction::kNext},
    {"error", PlayerAction::kError},
    {"quit", PlayerAction::kQuit},
    {"kill", PlayerAction::kKill},
}};

platform::HWND PlayerWindow() {
  return platform::FindWindow(kPlayerWindowClass, kPlayerWindowTitle);
}

bool HasPlayerWindow() {
  return static_cast<bool>(PlayerWindow());
}

bool HasNoPlayerWindow() {
  return !PlayerWindow();
}

// The capacity is deduced from the array, and a longer text is cut: with 100 units, a title of 120
// keeps its first 99 and the terminator goes to index 99.
template <std::size_t kCapacity>
void CopyField(std::u16string_view text, char16_t (&field)[kCapacity]) {
  const std::size_t length = std::min(text.size(), kCapacity - 1);
  std::copy_n(text.begin(), length, field);
  field[length] = u'\0';
}

// Looks the window up afresh for each send, so no handle outlives a player. False stands for three
// cases alike: no window, no answer in time, or an answer of 0. The send is synchronous, so `copy`
// and `data` may live on the caller's stack.
bool Send(PlayerCommand command, const void* data, platform::DWORD size) {
  const platform::HWND window = PlayerWindow();
  if (!window) {
    return false;
  }
  const platform::COPYDATASTRUCT copy{static_cast<platform::ULONG_PTR>(command), size, data};
  // The script waits for the player as long as a busy machine may keep it; the home screen's own sends
  // keep the usual limit.
  platform::LRESULT answer = 0;
  return platform::SendMessageTimeout(window, platform::WM_COPYDATA, 0, reinterpret_cast<platform::LPARAM>(&copy),
                                      kCommandWait, &answer) &&
         answer != 0;
}

}  // namespace

std::optional<PlayerAction> ParsePlayerAction(std::string_view word) {
  for (const ActionName& entry : kActions) {
    if (entry.name == word) {
      return entry.action;
    }
  }
  return std::nullopt;
}

PlayerProcess::~PlayerProcess() {
  Stop();
}

void PlayerProcess::Stop() {
  // Lets the destructor run this with no player started. A quit that fails for whatever reason, be
  // it a refusal or a window that stays, ends in Kill; the failure text is dropped.
  if (!IsRunning()) {
    return;
  }
  std::string failure;
  if (!Command(PlayerCommand::kQuit, &failure)) {
    Kill(&failure);
  }
}

bool PlayerProcess::IsRunning() {
  // With WNOHANG, waitpid gives 0 while the child lives, its pid once reaped and -1 when there is
  // no such child; the last two both clear pid_. The test for pid_ > 0 comes first because a pid
  // of 0 would make waitpid reap another child of the process group.
  if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) != 0) {
    pid_ = 0;
  }
  return pid_ > 0;
}

bool PlayerProcess::Start(const std::vector<std::u16string>& arguments, std::string* failure) {
  if (IsRunning()) {
    return true;
  }
  if (!program_) {
    *failure = "this phone has no player program";
    return false;
  }
  // The order is the player's command line: program path, socket, system folder, files folder,
  // then the caller's arguments as UTF-8.
  std::vector<std::string> words = {program_->program.string(), program_->socket, program_->system_folder.string(),
                                    program_->files_folder.string()};
  for (const std::u16string& argument : arguments) {
    words.push_back(platform::Utf16ToUtf8(argument));
  }
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // `words` must be complete by now: argv points into its strings, and a later push_back could
  // move them. The closing null ends the list for posix_spawn.
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const int spawned = ::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ);
  // posix_spawn returns the error number itself, and pid_ is unspecified after a failure, hence
  // the reset.
  if (spawned != 0) {
    pid_ = 0;
    *failure = "cannot start " + words[0] + ": " + std::strerror(spawned);  // NOLINT(concurrency-mt-unsafe)
    return false;
  }
  if (!WaitFor(HasPlayerWindow, kStartWait)) {
    *failure = "the player shows no window";
    // The child may still run without a window; ending it lets a later Start spawn anew instead of
    // returning true at once.
    Kill(failure);
    return false;
  }
  return true;
}

bool PlayerProcess::AddTrack(const PlayerTrack& track, std::string* failure) {
  PlayerTrackRecord record;
  CopyField(track.title, record.title);
  CopyField(track.author, record.author);
  CopyField(track.cover, record.cover);
  record.seconds = track.seconds;
  // The registry comes first, so a track the running player then refuses is still in the library,
  // even though the result is false.
  if (platform::Failed(StoreTrack(record))) {
    *failure = "cannot keep the track in the registry";
    return false;
  }
  if (IsRunning() && !Send(PlayerCommand::kAddTrack, &record, sizeof(record))) {
    *failure = "the player refuses the track";
    return false;
  }
  return true;
}

bool PlayerProcess::Command(PlayerCommand command, std::string* failure) {
  if (!IsRunning()) {
    *failure = "no player runs";
    return false;
  }
  if (!Send(command, nullptr, 0)) {
    *failure = "the player refuses the command";
    return false;
  }
  // The window's end is awaited before the child is reaped, because the blocking waitpid
  // dispatches no messages. On a timeout pid_ stays set, which lets Stop go on to Kill.
  if (command == PlayerCommand::kQuit) {
    if (!WaitFor(HasNoPlayerWindow, kQuitWait)) {
      *failure = "the player does not quit";
      return false;
    }
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  return true;
}

bool PlayerProcess::Kill(std::string* failure) {
  if (!IsRunning()) {
    *failure = "no player runs";
    return false;
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  // Cleared before the wait, so even when the windows stay the dead child no longer counts as
  // running.
  pid_ = 0;
  if (!WaitFor(HasNoPlayerWindow, kVanishWait)) {
    *failure = "the killed player's windows stay";
    return false;
  }
  return true;
}

bool PlayerProcess::WaitFor(bool (*done)(), int host_milliseconds) {
  // 10000 ms at 2 ms a poll makes 5000 rounds. Time spent dispatching is not counted, so the real
  // wait can be longer. The check after the loop covers the last sleep.
  for (auto polls = host_milliseconds / kPollPause.count(); polls > 0; --polls) {
    platform::DispatchReadyMessages();
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(kPollPause);
  }
  return done();
}

}  // namespace simulator
