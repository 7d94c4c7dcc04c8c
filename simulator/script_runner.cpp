/*
 * Drives a simulated phone from parsed commands, as a whole script or line by line from a stream.
 * RunScript parses everything first, then RunNext passes commands one at a time to Execute, which
 * carries them out itself or hands them to the registry, file, store, player or finger helpers. A
 * command that cannot be carried out returns false and stops a script; a failed expectation
 * returns true with expect_failed set, so the script goes on and only the exit status changes.
 * RunWhilePrompting shares next_, status_ and stopped_, and may run commands while an outer
 * RunNext is still waiting on its own.
 */
#include "simulator/script_runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/utf.h"
#include "platform/files/control.h"
#include "platform/files/device_path.h"
#include "platform/files/host_file_time.h"
#include "platform/locale/control.h"
#include "platform/registry/control.h"
#include "platform/registry/registry.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_position.h"
#include "simulator/registry_text.h"
#include "simulator/screenshot.h"
#include "simulator/script_expectations.h"
#include "simulator/script_values.h"
#include "simulator/shell_messages.h"
#include "simulator/window_search.h"

namespace simulator {
namespace {

// The home screen's windows that answer the snapshot request: its event window and its form window.
constexpr char16_t kEventWindowClass[] = u"PZSEVENTMGR";
constexpr char16_t kFormWindowClass[] = u"PZSPRISM";

// The phone dies as a killed process would: what the registry was told stays, nothing is stopped or
// given back, and the exit status is what the script had earned so far.
[[noreturn]] void Kill(ExitStatus status) {
  // std::_Exit runs no destructors or exit handlers and need not flush streams, so the commit and
  // both flushes have to come first or pending output could be lost.
  static_cast<void>(platform::CommitRegistry());
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(static_cast<int>(status));
}

// Takes x and y from two neighbouring numbers, so a drag's end point starts at index 2.
platform::POINT PointOf(const Command& command, std::size_t first) {
  return platform::POINT{command.numbers[first], command.numbers[first + 1]};
}

// A DWORD written as the script may write it, in decimal.
std::string ExpectedText(const std::string& actual, const std::string& expected) {
  // The text read back decides the form: a stored string comes back in quotes, so the script's
  // bare word gets quotes too before the two are compared.
  if (!actual.empty() && actual.front() == '"') {
    return "\"" + expected + "\"";
  }
  // Brings a hexadecimal number to decimal, so 0x1F becomes 31 and matches a stored 31. When the
  // text read back starts with hex: the script's spelling is kept, as is anything that does not
  // parse as a DWORD.
  if (const std::optional<std::vector<platform::BYTE>> bytes = ParseValueData(platform::REG_DWORD, expected);
      bytes && !actual.starts_with("hex:")) {
    platform::DWORD value = 0;
    std::copy(bytes->begin(), bytes->end(), reinterpret_cast<platform::BYTE*>(&value));
    return std::to_string(value);
  }
  return expected;
}

bool StoreValue(const KeyPath& key, const std::string& name, platform::DWORD type,
                const std::vector<platform::BYTE>& data, std::string* error) {
  platform::HKEY open;
  // Creates the key when it is missing, so a script need not make it first. The handle is valid
  // only on success, which is why the write and the close both sit inside the check.
  platform::LONG result = platform::RegCreateKeyEx(key.root, key.sub_key, platform::REG_OPTION_NON_VOLATILE,
                                                   platform::KEY_ALL_ACCESS, &open, nullptr);
  if (result == platform::ERROR_SUCCESS) {
    result = platform::RegSetValueEx(open, platform::Utf8ToUtf16(name), type, data);
    platform::RegCloseKey(open);
  }
  if (result != platform::ERROR_SUCCESS) {
    *error = "cannot write " + key.text + "\\" + name + ": registry error " + std::to_string(result);
    return false;
  }
  return true;
}

bool WriteValue(const KeyPath& key, const Command& command, std::string* error) {
  // Both optionals are dereferenced unchecked: the type and data words must have been found valid
  // before the command gets here.
  const platform::DWORD type = *ParseValueType(command.words[2]);
  return StoreValue(key, command.words[1], type, *ParseValueData(type, command.words[3]), error);
}

// A string value holding a UTF-8 text file of the script's folder, without its final line break.
bool WriteTextFile(const KeyPath& key, const Command& command, const std::filesystem::path& folder,
                   std::string* error) {
  // Binary mode keeps the bytes as they are, so line breaks inside the text reach the registry
  // unchanged on any host.
  std::ifstream input(folder / command.words[2], std::ios::binary);
  if (!input) {
    *error = "cannot read " + command.words[2];
    return false;
  }
  std::stringstream contents;
  contents << input.rdbuf();
  std::string text = contents.str();
  // Takes off the whole run of trailing CR and LF characters, not just one, so blank lines at the
  // end go too. A file of nothing but line breaks becomes an empty string.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    text.pop_back();
  }
  const std::optional<std::vector<platform::BYTE>> data = ParseValueData(platform::REG_SZ, text);
  if (!data) {
    *error = command.words[2] + " is not UTF-8 text";
    return false;
  }
  return StoreValue(key, command.words[1], platform::REG_SZ, *data, error);
}

bool DeleteFromRegistry(const KeyPath& key, const Command& command, std::string* error) {
  platform::LONG result = platform::ERROR_SUCCESS;
  // One word names a key to delete; a second word names a single value in it, which needs the key
  // opened first.
  if (command.words.size() == 1) {
    result = platform::RegDeleteKey(key.root, key.sub_key);
  } else {
    platform::HKEY open;
    result = platform::RegOpenKeyEx(key.root, key.sub_key, platform::KEY_ALL_ACCESS, &open);
    if (result == platform::ERROR_SUCCESS) {
      result = platform::RegDeleteValue(open, platform::Utf8ToUtf16(command.words[1]));
      platform::RegCloseKey(open);
    }
  }
  // Something already gone counts as deleted, whether the key or the value is missing, so a script
  // can clear state without knowing if it exists.
  if (result != platform::ERROR_SUCCESS && result != platform::ERROR_FILE_NOT_FOUND) {
    *error = "cannot delete from " + key.text + ": registry error " + std::to_string(result);
    return false;
  }
  return true;
}

}  // namespace

// The phone is kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Phone& phone, std::string file, std::filesystem::path folder)
    : phone_(phone), file_(std::move(file)), folder_(std::move(folder)) {}

void ScriptRunner::Report(int line, const std::string& message) const {
  std::fprintf(stderr, "%s:%d: %s\n", file_.c_str(), line, message.c_str());
}

ExitStatus ScriptRunner::RunScript(std::string_view text) {
  std::vector<ScriptError> errors;
  commands_ = ParseScript(text, &errors);
  for (const ScriptError& error : errors) {
    Report(error.line, error.message);
  }
  // The errors of all lines have been reported by now, and no command has run yet.
  if (!errors.empty()) {
    return ExitStatus::kBadInput;
  }
  // Resets only the run's own progress. The seen counters, the last result, the census and the
  // kept screen carry over if the same runner runs another script.
  next_ = 0;
  status_ = ExitStatus::kSuccess;
  stopped_ = false;
  ShellPrompts& prompts = phone_.ThePrompts();
  // While the script runs, a prompt that waits for its answer takes the following commands through
  // this loop. The lambda holds this, so the earlier loop is put back before RunScript returns.
  ShellPrompts::ModalLoop outer =
      prompts.SetModalLoop([this](const std::function<bool()>& answered) { RunWhilePrompting(answered); });
  while (!stopped_ && next_ < commands_.size()) {
    RunNext();
  }
  prompts.SetModalLoop(std::move(outer));
  return status_;
}

void ScriptRunner::RunNext() {
  // Advances before executing, because the command may open a prompt whose loop calls RunNext
  // again; that nested call must find the following command, not this one. The reference stays
  // valid as long as commands_ is not changed during a run.
  const Command& command = commands_[next_++];
  // Handled ahead of Execute because Kill does not return; status_ then holds the outcome of the
  // commands finished so far.
  if (command.kind == CommandKind::kKill) {
    Kill(status_);
  }
  bool expect_failed = false;
  std::string error;
  const bool done = Execute(command, &expect_failed, &error);
  phone_.Settle();
  // A line is done once what it wrote is kept: the registry commits at the end of a pump turn, or a moment
  // later when no message was pumped, and a phone killed at the next line must still hold what this one set.
  static_cast<void>(platform::CommitRegistry());
  if (!error.empty()) {
    Report(command.line, error);
  }
  // Both kinds of failure mark the run as failed, and no later success turns status_ back.
  if (!done || expect_failed) {
    status_ = ExitStatus::kFailed;
  }
  // Keeps a stop set by a command that ran inside this one's prompt: the outer command may itself
  // succeed, and a plain assignment would then let the script go on.
  stopped_ = stopped_ || !done;
}

void ScriptRunner::RunWhilePrompting(const std::function<bool()>& answered) {
  const auto restarts_home = [](CommandKind kind) {
    return kind == CommandKind::kStart || kind == CommandKind::kStartFails || kind == CommandKind::kStop ||
           kind == CommandKind::kKill;
  };
  // A command that restarts the home screen is only looked at, not taken: next_ still points to
  // it, so the enclosing loop runs it once the prompt has returned.
  while (!answered() && !stopped_ && next_ < commands_.size() && !restarts_home(commands_[next_].kind)) {
    RunNext();
    // The command may have drawn over the prompt, so the prompt is painted again after each one.
    phone_.ThePrompts().PaintInFront();
  }
}

void ScriptRunner::RunInteractive(std::istream& input) {
  std::string line;
  int line_number = 0;
  while (std::getline(input, line)) {
    ++line_number;
    // The error text is fresh for each line and Execute's two outcomes are not used, so neither a
    // bad line nor a failed expectation ends the session; only the end of the input does.
    std::string error;
    const std::optional<Command> command = ParseCommand(line, line_number, &error);
    if (command) {
      bool expect_failed = false;
      Execute(*command, &expect_failed, &error);
      phone_.Settle();
    }
    if (!error.empty()) {
      Report(line_number, error);
    }
  }
}

bool ScriptRunner::Execute(const Command& command, bool* expect_failed, std::string* error) {
  switch (command.kind) {
    case CommandKind::kStart:
      if (!phone_.StartHome(error)) {
        *error = "the home screen does not start: " + *error;
        return false;
      }
      return true;
    case CommandKind::kStartFails: {
      std::string seen;
      // Here a refusal is the success, and its reason goes to standard output as a result. If the
      // home screen does start, it is left running and the script goes on with a failed
      // expectation.
      if (phone_.StartHome(&seen)) {
        *error = "the home screen started, expected it not to";
        *expect_failed = true;
        return true;
      }
      std::printf("start failed: %s\n", seen.c_str());
      return true;
    }
    case CommandKind::kStop:
      phone_.StopHome();
      return true;
    case CommandKind::kWait:
      phone_.Wait(static_cast<platform::DWORD>(command.numbers[0]));
      return true;
    case CommandKind::kTime:
      if (!phone_.SetTime(*ParseScriptTime(command.words[0]))) {
        *error = "the clock does not take " + command.words[0];
        return false;
      }
      return true;
    case CommandKind::kKey:
    case CommandKind::kKeyDown:
    case CommandKind::kKeyUp: {
      const PhoneKey key = *PhoneKeyFromName(command.words[0]);
      // A plain key does both halves, kKeyDown leaves the key held for a later kKeyUp, and kKeyUp
      // only lets go.
      if (command.kind != CommandKind::kKeyUp) {
        phone_.KeyDown(key);
      }
      if (command.kind != CommandKind::kKeyDown) {
        // Gives the phone a chance to handle the press before the release follows it.
        phone_.Settle();
        phone_.KeyUp(key);
      }
      return true;
    }
    case CommandKind::kRotate:
      phone_.Rotate();
      return true;
    case CommandKind::kLock:
    case CommandKind::kUnlock:
      phone_.SetLocked(command.kind == CommandKind::kLock);
      return true;
    case CommandKind::kPower:
      Phone::SetPower(*ParsePowerState(command.words[0]));
      return true;
    case CommandKind::kCard:
      if (!(command.words[0] == "in" ? platform::InsertStorageCard() : platform::RemoveStorageCard())) {
        *error = "the storage card is " + std::string(command.words[0] == "in" ? "in already" : "not in");
        return false;
      }
      return true;
    case CommandKind::kAnswer:
      phone_.ThePrompts().Answer(static_cast<platform::WORD>(command.numbers[0]));
      return true;
    case CommandKind::kLanguage:
      platform::SetUserDefaultLCID(static_cast<platform::LCID>(command.numbers[0]));
      return true;
    case CommandKind::kSettingChange:
      // Posted rather than sent: the handler runs when the message is pumped, not inside this
      // call.
      platform::PostMessage(phone_.TheShell().Desktop(), platform::WM_SETTINGCHANGE,
                            static_cast<platform::WPARAM>(command.numbers[0]), 0);
      return true;
    case CommandKind::kSnapshot:
      return Snapshot(error);
    case CommandKind::kExpectLaunch:
      if (!ExpectLaunch(command, error)) {
        *expect_failed = true;
      }
      return true;
    // The counter is passed by address and lives in the runner, so it carries over from one such
    // line to the next. The home-state and shell-key expectations below work the same way.
    case CommandKind::kExpectLaunches:
      *expect_failed = !ExpectLaunchCount(phone_, command, &launches_seen_, error);
      return true;
    case CommandKind::kExpectWindow:
      *expect_failed = !ExpectWindow(command, error);
      return true;
    case CommandKind::kExpectLabel:
      *expect_failed = !ExpectLabel(phone_, command, error);
      return true;
    case CommandKind::kExpectHomeState:
      *expect_failed = !ExpectHomeStates(phone_, command, &home_states_seen_, error);
      return true;
    case CommandKind::kExpectNoWindow:
      *expect_failed = !ExpectNoWindow(command, error);
      return true;
    case CommandKind::kSend:
      return Send(command, error);
    case CommandKind::kRelabel:
      Relabel(command);
      return true;
    case CommandKind::kExpectResult:
      // The result belongs to the latest send or relabel, and is 0 before either has run.
      if (last_result_ != command.numbers[0]) {
        *error = "the answer was " + std::to_string(last_result_) + ", expected " + std::to_string(command.numbers[0]);
        *expect_failed = true;
      }
      return true;
    case CommandKind::kExpectShellKeys:
      *expect_failed = !ExpectShellKeys(phone_, command, &shell_keys_seen_, error);
      return true;
    case CommandKind::kExpectFirstFrame:
      *expect_failed = !ExpectFirstFrame(phone_, command, error);
      return true;
    case CommandKind::kKeepScreen:
      // A later keep-screen replaces this one, so ExpectChanged compares against the latest.
      kept_screen_ = platform::ReadScreen();
      return true;
    case CommandKind::kExpectChanged:
      *expect_failed = !ExpectChanged(command, error);
      return true;
    case CommandKind::kCensus:
      census_ = TakeCensus();
      return true;
    case CommandKind::kExpectCensus:
      *expect_failed = !ExpectCensus(error);
      return true;
    case CommandKind::kPut:
    case CommandKind::kRemove:
    case CommandKind::kScreenshot:
      return ExecuteFile(command, error);
    case CommandKind::kSet:
    case CommandKind::kSetText:
    case CommandKind::kDelete:
    case CommandKind::kDump:
    case CommandKind::kExpectAbsent:
    case CommandKind::kExpect:
      return ExecuteRegistry(command, expect_failed, error);
    case CommandKind::kAccount:
    case CommandKind::kTextMessage:
    case CommandKind::kMultimediaMessage:
    case CommandKind::kMail:
    case CommandKind::kRead:
    case CommandKind::kContact:
    case CommandKind::kMissedCall:
    case CommandKind::kVoicemail:
    case CommandKind::kAppointment:
      return ExecuteStores(command, error);
    case CommandKind::kTrack:
    case CommandKind::kPlayer:
      return ExecutePlayer(command, error);
    // The finger's commands are what is left. A new kind needs a case of its own above, since
    // ExecuteFinger returns true for kinds it does not know.
    default:
      return ExecuteFinger(command);
  }
}

bool ScriptRunner::ExecuteFinger(const Command& command) {
  Finger& finger = phone_.TheFinger();
  switch (command.kind) {
    case CommandKind::kTap:
    case CommandKind::kDoubleTap:
      finger.Press(PointOf(command, 0));
      phone_.Wait(kTapDuration);
      finger.Release();
      // The second tap lands on the same point, kDoubleTapGap after the first was released.
      if (command.kind == CommandKind::kDoubleTap) {
        phone_.Wait(kDoubleTapGap);
        finger.Press(PointOf(command, 0));
        phone_.Wait(kTapDuration);
        finger.Release();
      }
      return true;
    case CommandKind::kHold:
      finger.Press(PointOf(command, 0));
      phone_.Wait(kHoldDuration);
      finger.Release();
      return true;
    case CommandKind::kDrag: {
      const platform::POINT from = PointOf(command, 0);
      const platform::POINT to = PointOf(command, 2);
      const int duration = command.numbers[4];
      // One move per kDragStep, but at least one: a duration of 100 gives 6 steps, while 10 gives
      // 0 and is raised to 1, which also keeps the divisions below from dividing by zero.
      const int steps = std::max(1, duration / static_cast<int>(kDragStep));
      finger.Press(from);
      for (int step = 1; step <= steps; ++step) {
        // Each wait is the difference of two rounded running totals, so rounding losses do not add
        // up: 100 over 6 steps waits 16, 17, 17, 16, 17 and 17, which is 100 again.
        phone_.Wait(static_cast<platform::DWORD>(duration * step / steps - duration * (step - 1) / steps));
        // Worked out from the start point each time, not from the previous move, so the last step
        // lands exactly on the end point.
        finger.MoveTo(
            platform::POINT{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
      }
      finger.Release();
      return true;
    }
    case CommandKind::kPress:
      finger.Press(PointOf(command, 0));
      return true;
    case CommandKind::kMove:
      finger.MoveTo(PointOf(command, 0));
      return true;
    case CommandKind::kRelease:
      finger.Release();
      return true;
    default:
      return true;
  }
}

bool ScriptRunner::ExecuteRegistry(const Command& command, bool* expect_failed, std::string* error) {
  // The first word must already be known to parse as a key path, as the optional is dereferenced
  // unchecked.
  const KeyPath key = *ParseKeyPath(command.words[0]);
  switch (command.kind) {
    case CommandKind::kSet:
      return WriteValue(key, command, error);
    case CommandKind::kSetText:
      return WriteTextFile(key, command, folder_, error);
    case CommandKind::kDelete:
      return DeleteFromRegistry(key, command, error);
    case CommandKind::kDump: {
      const std::optional<std::vector<std::string>> lines = DumpKey(key);
      // A missing key stops the script here, unlike the two expectations below, which only mark it
      // as failed.
      if (!lines) {
        *error = "there is no key " + key.text;
        return false;
      }
      for (const std::string& line : *lines) {
        std::printf("%s\n", line.c_str());
      }
      // Pushes the dump out now, so it is not held in the buffer while later messages appear on
      // standard error.
      std::fflush(stdout);
      return true;
    }
    case CommandKind::kExpectAbsent: {
      // One word asks about the key itself, two ask about a single value in it.
      const bool present = command.words.size() == 1
                               ? DumpKey(key).has_value()
                               : ReadValueText(key, platform::Utf8ToUtf16(command.words[1])).has_value();
      if (present) {
        *expect_failed = true;
        *error = "expected no " + key.text + (command.words.size() == 1 ? "" : "\\" + command.words[1]) + ", found one";
      }
      return true;
    }
    default: {
      const std::optional<std::string> actual = ReadValueText(key, platform::Utf8ToUtf16(command.words[1]));
      const std::string expected = ExpectedText(actual.value_or(""), command.words[2]);
      // Absence is tested on its own, because value_or would make a missing value look like an
      // empty one and let it match an empty expectation.
      if (!actual || *actual != expected) {
        *expect_failed = true;
        *error = "expected " + key.text + "\\" + command.words[1] + " = " + expected + ", found " +
                 actual.value_or("nothing");
      }
      return true;
    }
  }
}

bool ScriptRunner::ExecuteFile(const Command& command, std::string* error) {
  if (command.kind == CommandKind::kScreenshot) {
    // The prompts and then the top bar are painted before the screen is written out, so the
    // picture has both in front.
    phone_.ThePrompts().PaintInFront();
    phone_.TheShell().PaintTopBarInFront();
    return WriteScreenshot(command.words[0], error);
  }
  // A put names the host file first and the device path second; the other command that gets here
  // has only the device path.
  const std::string& device_path = command.kind == CommandKind::kPut ? command.words[1] : command.words[0];
  const std::optional<std::filesystem::path> target =
      platform::ResolveDevicePath(platform::Utf8ToUtf16(device_path), platform::PathAccess::kWrite);
  if (!target) {
    *error = "\"" + device_path + "\" is not a device path";
    return false;
  }
  std::error_code failure;
  if (command.kind == CommandKind::kRemove) {
    // Removing a file that is not there sets no error, so it counts as done.
    std::filesystem::remove(*target, failure);
  } else {
    // Makes the target's folders as needed. The copy sets the same error code anew, so a folder
    // that could not be made shows up as a failed copy.
    std::filesystem::create_directories(target->parent_path(), failure);
    std::filesystem::copy_file(folder_ / command.words[0], *target, std::filesystem::copy_options::overwrite_existing,
                               failure);
    // The file was made now on the phone's clock, which its times then tell.
    platform::FILETIME now;
    platform::GetSystemTimeAsFileTime(&now);
    // The time is set only after a good copy. If that fails the whole put is reported as failed,
    // although the copied file stays in place.
    if (!failure && !platform::SetHostModificationTime(*target, now)) {
      failure = std::make_error_code(std::errc::io_error);
    }
  }
  if (failure) {
    *error = "cannot " + std::string(command.kind == CommandKind::kPut ? "put " : "remove ") + device_path + ": " +
             failure.message();
    return false;
  }
  return true;
}

bool ScriptRunner::ExpectLaunch(const Command& command, std::string* error) const {
  const std::u16string target = platform::Utf8ToUtf16(command.words[0]);
  // Looks through the whole launch list, not just the newest entry, and one match is enough.
  // Arguments and show state count only when the script gives them.
  for (const Launch& launch : phone_.TheLaunches().All()) {
    if (launch.target == target &&
        (command.words.size() == 1 || launch.arguments == platform::Utf8ToUtf16(command.words[1])) &&
        (command.numbers.empty() || launch.show == command.numbers[0])) {
      return true;
    }
  }
  *error = "expected a launch of \"" + command.words[0] + "\"" +
           (command.words.size() > 1 ? " \"" + command.words[1] + "\"" : std::string()) +
           (command.numbers.empty() ? std::string() : " shown " + std::to_string(command.numbers[0])) + ", found " +
           std::to_string(phone_.TheLaunches().All().size()) + " other launches";
  return false;
}

bool ScriptRunner::Send(const Command& command, std::string* error) {
  const platform::HWND window = FindWindowOfClass(platform::Utf8ToUtf16(command.words[0]));
  if (!window) {
    *error = "no window of class \"" + command.words[0] + "\" to send to";
    return false;
  }
  // The third number is optional and stands for 0 when left out.
  const auto lparam = command.numbers.size() > 2 ? command.numbers[2] : 0;
  // SendMessage returns only after the window has handled the message, so its answer is ready for
  // the next kExpectResult.
  last_result_ = platform::SendMessage(window, static_cast<platform::UINT>(command.numbers[0]),
                                       static_cast<platform::WPARAM>(command.numbers[1]), lparam);
  return true;
}

void ScriptRunner::Relabel(const Command& command) {
  // As the Today screen relabels its soft key 2: the standard toolbar message to the soft keys' owner.
  std::u16string text = platform::Utf8ToUtf16(command.words[0]);
  TBBUTTONINFO info;
  info.cbSize = sizeof(TBBUTTONINFO);
  // The mask tells the receiver that only the text member is filled in.
  info.dwMask = TBIF_TEXT;
  info.pszText = text.data();
  // The message carries a pointer to info, which in turn points into text. Both are locals, so
  // this has to be a send: a posted message would be handled after they are gone.
  last_result_ = platform::SendMessage(phone_.TheShell().HotKeyTarget(), TB_SETBUTTONINFO, kSoftKey2Command,
                                       reinterpret_cast<platform::LPARAM>(&info));
}

bool ScriptRunner::ExpectCensus(std::string* error) const {
  if (!census_) {
    *error = "no census was taken";
    return false;
  }
  *error = CensusDifference(*census_, TakeCensusAgainst(*census_));
  // The difference text doubles as the verdict: empty means that nothing differs.
  return error->empty();
}

bool ScriptRunner::ExpectChanged(const Command& command, std::string* error) const {
  const platform::HWND window = FindWindowOfClass(platform::Utf8ToUtf16(command.words[0]));
  const platform::ScreenSnapshot now = platform::ReadScreen();
  // Pixels can be compared only with a kept screen, an existing window and equal dimensions, since
  // one index serves both pixel arrays. A change of width or height since then ends here.
  if (!kept_screen_ || !window || kept_screen_->width != now.width || kept_screen_->height != now.height) {
    *error = "expected a window of class \"" + command.words[0] + "\" on the screen kept by keep-screen";
    return false;
  }
  platform::RECT rect;
  platform::GetWindowRect(window, &rect);
  // Clips the window to the screen, so one whose left edge is at -10 is compared from column 0. A
  // window wholly outside compares nothing and counts as unchanged.
  for (platform::LONG y = std::max<platform::LONG>(rect.top, 0); y < std::min(rect.bottom, now.height); ++y) {
    for (platform::LONG x = std::max<platform::LONG>(rect.left, 0); x < std::min(rect.right, now.width); ++x) {
      // Pixels lie row by row: on a screen 240 wide, column 5 of row 2 is index 485.
      const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(now.width) + static_cast<std::size_t>(x);
      // One differing pixel is enough, so the search ends at the first.
      if (now.pixels[at] != kept_screen_->pixels[at]) {
        return true;
      }
    }
  }
  *error = command.words[0] + " shows what it showed at keep-screen";
  return false;
}

bool ScriptRunner::Snapshot(std::string* error) {
  bool asked = false;
  for (const std::u16string_view window_class :
       {std::u16string_view(kEventWindowClass), std::u16string_view(kFormWindowClass)}) {
    // Asks whichever of the two windows exists; one is enough for success, and what the window
    // returns is not looked at.
    if (const platform::HWND window = FindWindowOfClass(window_class)) {
      platform::SendMessage(window, kPublishStateMessage, 0, 0);
      asked = true;
    }
  }
  if (!asked) {
    *error = "no home screen window answers the snapshot: the home screen is not running";
  }
  return asked;
}

}  // namespace simulator
