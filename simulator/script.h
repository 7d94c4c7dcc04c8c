#pragma once

// The script language: one command a line, words separated by blanks, double quotes grouping words
// (a backslash is an ordinary character), '#' starting a comment outside quotes. A script is parsed
// whole, every command's arguments checked, before any of it runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simulator {

enum class CommandKind {
  kStart,
  kStartFails,
  kStop,
  kWait,
  kTime,
  kTap,
  kDoubleTap,
  kHold,
  kDrag,
  kPress,
  kMove,
  kRelease,
  kKey,
  kKeyDown,
  kKeyUp,
  kRotate,
  kLock,
  kUnlock,
  kPower,
  kLanguage,
  kSettingChange,
  kSet,
  kSetText,
  kDelete,
  kPut,
  kRemove,
  kScreenshot,
  kSnapshot,
  kDump,
  kExpect,
  kExpectLaunch,
  kExpectLaunches,
  kExpectWindow,
  kExpectLabel,
  kExpectHomeState,
  kExpectAbsent,
  kExpectNoWindow,
  kSend,
  kRelabel,
  kExpectResult,
  kExpectShellKeys,
  kExpectFirstFrame,
  kCensus,
  kExpectCensus,
  kKill,
  kKeepScreen,
  kExpectChanged,
  kAccount,
  kTextMessage,
  kMultimediaMessage,
  kMail,
  kRead,
  kContact,
  kMissedCall,
  kVoicemail,
  kAppointment,
  kCard,
  kAnswer,
  kTrack,
  kPlayer,
};

struct Command {
  CommandKind kind = CommandKind::kStart;
  int line = 0;
  // The arguments as written, and those that are numbers as numbers, in order.
  std::vector<std::string> words;
  std::vector<int> numbers;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// The words of one line, quotes removed; an error for a quote left open.
std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* error);

// One line: nothing and no error for a blank or comment line; nothing and an error for a bad one.
std::optional<Command> ParseCommand(std::string_view line, int line_number, std::string* error);

// Every line; the errors of every bad line.
std::vector<Command> ParseScript(std::string_view text, std::vector<ScriptError>* errors);

}  // namespace simulator
