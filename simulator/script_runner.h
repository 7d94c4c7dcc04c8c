#pragma once

// Runs parsed scripts on a phone. Errors are one line each on standard error, `FILE:LINE: what is
// wrong`; dumps go to standard output. UI thread only.

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/control.h"
#include "simulator/census.h"
#include "simulator/phone.h"
#include "simulator/script.h"

namespace simulator {

enum class ExitStatus : int {
  kSuccess = 0,
  kFailed = 1,    // an expect failed, the home screen did not start, a command could not be carried out
  kBadInput = 2,  // a bad option or script
};

// How long a scripted finger rests on the screen, and the pieces a drag is moved in.
constexpr platform::DWORD kTapDuration = 50;
constexpr platform::DWORD kDoubleTapGap = 100;
constexpr platform::DWORD kHoldDuration = 800;
constexpr platform::DWORD kDragStep = 16;

class ScriptRunner {
 public:
  // `file` names the script in messages; `folder` is where its host files (put) are found.
  ScriptRunner(Phone& phone, std::string file, std::filesystem::path folder);

  // Parses the whole text, then runs it: kBadInput before anything ran when a line is bad; kFailed when
  // an expect failed (the script goes on) or a command could not be carried out (it stops there).
  ExitStatus RunScript(std::string_view text);
  // Runs each line as it comes; errors are reported and the next line is read.
  void RunInteractive(std::istream& input);

 private:
  // The next command of the script; sets stopped_ when the script cannot go on.
  void RunNext();
  // The modal loop of a prompt: the script's next commands until the prompt is answered, the script ends
  // or a command would start or stop the home screen under it.
  void RunWhilePrompting(const std::function<bool()>& answered);
  // False with the reason for a command that could not be carried out; `expect_failed` for an expect.
  bool Execute(const Command& command, bool* expect_failed, std::string* error);
  bool ExecuteRegistry(const Command& command, bool* expect_failed, std::string* error);
  bool ExecuteFinger(const Command& command);
  bool ExecuteFile(const Command& command, std::string* error);
  // The store commands: accounts, messages, contacts, calls, voicemail and appointments.
  bool ExecuteStores(const Command& command, std::string* error);
  // The media player: its library (track) and the program itself (player).
  bool ExecutePlayer(const Command& command, std::string* error);
  bool ExpectLaunch(const Command& command, std::string* error) const;
  bool Snapshot(std::string* error);
  bool Send(const Command& command, std::string* error);
  void Relabel(const Command& command);
  bool ExpectCensus(std::string* error) const;
  bool ExpectChanged(const Command& command, std::string* error) const;
  void Report(int line, const std::string& message) const;

  Phone& phone_;
  std::string file_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  ExitStatus status_ = ExitStatus::kSuccess;
  bool stopped_ = false;
  std::filesystem::path folder_;
  // How many launches and home-state messages the last expect-launches and expect-home-state saw.
  std::size_t launches_seen_ = 0;
  std::size_t home_states_seen_ = 0;
  std::size_t shell_keys_seen_ = 0;
  // What the last send or relabel was answered, and the census taken by `census`.
  platform::LRESULT last_result_ = 0;
  std::optional<Census> census_;
  // The screen as `keep-screen` saw it.
  std::optional<platform::ScreenSnapshot> kept_screen_;
};

}  // namespace simulator
