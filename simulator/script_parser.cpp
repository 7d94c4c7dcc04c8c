#include <array>
#include <charconv>
#include <cstring>
#include <utility>

#include "simulator/phone_keys.h"
#include "simulator/player_process.h"
#include "simulator/registry_text.h"
#include "simulator/script.h"
#include "simulator/script_values.h"
#include "simulator/store_values.h"

namespace simulator {
namespace {

// What each argument must be: n a number from 0, w any word, k a registry key, K a key name, t a time,
// p a power state, y a value type, v a value of that type, f a PNG file, x a number from 0 in decimal or 0x
// hex, d a time or a bare date YYYY-MM-DD, c a count from -1 up, o "in" or "out", a a player action. What
// follows '?' may be left out.
struct Syntax {
  std::string_view name;
  CommandKind kind;
  std::string_view arguments;
};

constexpr std::array<Syntax, 60> kSyntax = {{
    {"start", CommandKind::kStart, ""},
    {"start-fails", CommandKind::kStartFails, ""},
    {"stop", CommandKind::kStop, ""},
    {"wait", CommandKind::kWait, "n"},
    {"time", CommandKind::kTime, "t"},
    {"tap", CommandKind::kTap, "nn"},
    {"double-tap", CommandKind::kDoubleTap, "nn"},
    {"hold", CommandKind::kHold, "nn"},
    {"drag", CommandKind::kDrag, "nnnnn"},
    {"press", CommandKind::kPress, "nn"},
    {"move", CommandKind::kMove, "nn"},
    {"release", CommandKind::kRelease, ""},
    {"key", CommandKind::kKey, "K"},
    {"key-down", CommandKind::kKeyDown, "K"},
    {"key-up", CommandKind::kKeyUp, "K"},
    {"rotate", CommandKind::kRotate, ""},
    {"lock", CommandKind::kLock, ""},
    {"unlock", CommandKind::kUnlock, ""},
    {"power", CommandKind::kPower, "p"},
    {"language", CommandKind::kLanguage, "x"},
    {"setting-change", CommandKind::kSettingChange, "n"},
    {"set", CommandKind::kSet, "kwyv"},
    {"set-text", CommandKind::kSetText, "kww"},
    {"delete", CommandKind::kDelete, "k?w"},
    {"put", CommandKind::kPut, "ww"},
    {"remove", CommandKind::kRemove, "w"},
    {"screenshot", CommandKind::kScreenshot, "f"},
    {"snapshot", CommandKind::kSnapshot, ""},
    {"dump", CommandKind::kDump, "k"},
    {"expect", CommandKind::kExpect, "kww"},
    {"expect-launch", CommandKind::kExpectLaunch, "w?wn"},
    {"expect-launches", CommandKind::kExpectLaunches, "n"},
    {"expect-window", CommandKind::kExpectWindow, "wnn?w"},
    {"expect-label", CommandKind::kExpectLabel, "ww"},
    {"expect-home-state", CommandKind::kExpectHomeState, "w"},
    {"expect-absent", CommandKind::kExpectAbsent, "k?w"},
    {"expect-no-window", CommandKind::kExpectNoWindow, "w"},
    {"send", CommandKind::kSend, "wxx?x"},
    {"relabel", CommandKind::kRelabel, "w"},
    {"expect-result", CommandKind::kExpectResult, "x"},
    {"expect-shell-keys", CommandKind::kExpectShellKeys, "w"},
    {"expect-first-frame", CommandKind::kExpectFirstFrame, "w"},
    {"census", CommandKind::kCensus, ""},
    {"expect-census", CommandKind::kExpectCensus, ""},
    {"kill", CommandKind::kKill, ""},
    {"keep-screen", CommandKind::kKeepScreen, ""},
    {"expect-changed", CommandKind::kExpectChanged, "w"},
    {"account", CommandKind::kAccount, "w"},
    {"text", CommandKind::kTextMessage, "www"},
    {"mms", CommandKind::kMultimediaMessage, "www"},
    {"mail", CommandKind::kMail, "wwww"},
    {"read", CommandKind::kRead, "w"},
    {"contact", CommandKind::kContact, "ww?w"},
    {"missed-call", CommandKind::kMissedCall, "ww?w"},
    {"voicemail", CommandKind::kVoicemail, "c"},
    {"appointment", CommandKind::kAppointment, "wdd?www"},
    {"card", CommandKind::kCard, "o"},
    {"answer", CommandKind::kAnswer, "n"},
    {"track", CommandKind::kTrack, "wwn?w"},
    {"player", CommandKind::kPlayer, "a"},
}};

const Syntax* FindSyntax(std::string_view name) {
  for (const Syntax& syntax : kSyntax) {
    if (syntax.name == name) {
      return &syntax;
    }
  }
  return nullptr;
}

std::optional<int> ParseNumber(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseNumberOrHex(std::string_view word) {
  constexpr std::string_view kHexPrefix = "0x";
  constexpr int kHexBase = 16;
  if (!word.starts_with(kHexPrefix)) {
    return ParseNumber(word);
  }
  int value = 0;
  const char* first = word.data() + kHexPrefix.size();
  const auto [end, error] = std::from_chars(first, word.data() + word.size(), value, kHexBase);
  if (error != std::errc() || end == first || end != word.data() + word.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Checks one argument against its shape; the value of a 'v' depends on the type before it.
bool CheckArgument(char shape, const std::string& word, const std::vector<std::string>& words, Command* command,
                   std::string* error) {
  switch (shape) {
    case 'n': {
      const std::optional<int> number = ParseNumber(word);
      if (!number) {
        *error = "\"" + word + "\" is not a number from 0 up";
        return false;
      }
      command->numbers.push_back(*number);
      return true;
    }
    case 'x': {
      const std::optional<int> number = ParseNumberOrHex(word);
      if (!number) {
        *error = "\"" + word + "\" is not a number from 0 up (decimal or 0x hex)";
        return false;
      }
      command->numbers.push_back(*number);
      return true;
    }
    case 'k':
      if (!ParseKeyPath(word)) {
        *error = "\"" + word + "\" is not a registry key (HKLM\\..., HKCU\\..., HKCR\\... or HKU\\...)";
        return false;
      }
      return true;
    case 'K':
      if (!PhoneKeyFromName(word)) {
        *error =
            "\"" + word + "\" is no key (up down left right enter soft1 soft2 talk end home, or a letter or digit)";
        return false;
      }
      return true;
    case 't':
      if (!ParseScriptTime(word)) {
        *error = "\"" + word + "\" is not a time YYYY-MM-DDTHH:MM";
        return false;
      }
      return true;
    case 'd':
      if (!ParseScriptTimeOrDate(word)) {
        *error = "\"" + word + "\" is not a time YYYY-MM-DDTHH:MM or a date YYYY-MM-DD";
        return false;
      }
      return true;
    case 'c': {
      const std::optional<int> count = ParseCount(word);
      if (!count) {
        *error = "\"" + word + "\" is not a count (a number from -1 up)";
        return false;
      }
      command->numbers.push_back(*count);
      return true;
    }
    case 'p':
      if (!ParsePowerState(word)) {
        *error = "\"" + word + "\" is not a power state (on, idle or off)";
        return false;
      }
      return true;
    case 'o':
      if (word != "in" && word != "out") {
        *error = "\"" + word + "\" is not in or out";
        return false;
      }
      return true;
    case 'y':
      if (!ParseValueType(word)) {
        *error = "\"" + word + "\" is not a value type (string, dword or binary)";
        return false;
      }
      return true;
    case 'v':
      if (!ParseValueData(*ParseValueType(words[words.size() - 2]), word)) {
        *error = "\"" + word + "\" is not a " + words[words.size() - 2] + " value";
        return false;
      }
      return true;
    case 'a':
      if (!ParsePlayerAction(word)) {
        *error = "\"" + word + "\" is no player action (start play pause next error quit kill)";
        return false;
      }
      return true;
    case 'f':
      if (!EndsWith(word, ".png")) {
        *error = "\"" + word + "\" is not a .png file";
        return false;
      }
      return true;
    default:
      return true;
  }
}

// An appointment's words after its times: at most one location, one busy status and one recurrence, and
// both times of one kind (two times, or two dates for an all-day appointment).
bool CheckAppointment(const std::vector<std::string>& words, std::string* error) {
  constexpr std::size_t kFirstOptional = 3;
  const ScriptAppointmentWords parsed =
      SplitAppointmentWords(std::vector<std::string_view>(words.begin() + kFirstOptional, words.end()));
  if (!parsed.sound) {
    *error = "appointment takes one location, one of free tentative busy away, and daily or weekly, each at most once";
    return false;
  }
  if (ParseScriptTime(words[1]).has_value() != ParseScriptTime(words[2]).has_value()) {
    *error = "appointment takes two times or two dates";
    return false;
  }
  return true;
}

bool CheckArguments(const Syntax& syntax, const std::vector<std::string>& arguments, Command* command,
                    std::string* error) {
  const std::size_t optional_at = syntax.arguments.find('?');
  std::string shapes(syntax.arguments);
  std::size_t required = shapes.size();
  if (optional_at != std::string_view::npos) {
    shapes.erase(optional_at, 1);
    required = optional_at;
  }
  if (arguments.size() < required || arguments.size() > shapes.size()) {
    *error = std::string(syntax.name) + " takes " +
             (required == shapes.size() ? std::to_string(required)
                                        : std::to_string(required) + " to " + std::to_string(shapes.size())) +
             " arguments, not " + std::to_string(arguments.size());
    return false;
  }
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    seen.push_back(arguments[i]);
    if (!CheckArgument(shapes[i], arguments[i], seen, command, error)) {
      return false;
    }
  }
  command->words = arguments;
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* error) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (const char character : line) {
    if (quoted) {
      if (character == '"') {
        quoted = false;
      } else {
        word += character;
      }
      continue;
    }
    if (character == '#') {
      break;
    }
    if (character == ' ' || character == '\t' || character == '\r') {
      if (in_word) {
        words.push_back(std::exchange(word, {}));
        in_word = false;
      }
      continue;
    }
    in_word = true;
    if (character == '"') {
      quoted = true;
    } else {
      word += character;
    }
  }
  if (quoted) {
    *error = "a double quote is not closed";
    return std::nullopt;
  }
  if (in_word) {
    words.push_back(word);
  }
  return words;
}

std::optional<Command> ParseCommand(std::string_view line, int line_number, std::string* error) {
  error->clear();
  std::optional<std::vector<std::string>> words = SplitWords(line, error);
  if (!words || words->empty()) {
    return std::nullopt;
  }
  const Syntax* syntax = FindSyntax(words->front());
  if (!syntax) {
    *error = "unknown command \"" + words->front() + "\"";
    return std::nullopt;
  }
  Command command;
  command.kind = syntax->kind;
  command.line = line_number;
  const std::vector<std::string> arguments(words->begin() + 1, words->end());
  if (!CheckArguments(*syntax, arguments, &command, error) ||
      (command.kind == CommandKind::kAppointment && !CheckAppointment(command.words, error))) {
    return std::nullopt;
  }
  return command;
}

std::vector<Command> ParseScript(std::string_view text, std::vector<ScriptError>* errors) {
  std::vector<Command> commands;
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::string error;
    if (std::optional<Command> command = ParseCommand(line, line_number, &error)) {
      commands.push_back(std::move(*command));
    } else if (!error.empty()) {
      errors->push_back(ScriptError{line_number, error});
    }
  }
  return commands;
}

}  // namespace simulator
