/*
 * Checks how script text becomes commands, in three stages: a line split into words, a single line
 * parsed with its arguments checked, and a whole script parsed with its errors collected. The
 * first two tests run tables of lines and print the offending line when a case fails. The last one
 * ties commands and errors to line numbers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulator/script.h"

namespace simulator {
namespace {

TEST(ScriptWordsTest, BlanksSeparateQuotesGroupAndHashComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  // Quotes do more than join words: an empty pair still yields a word, and a hash inside them is
  // ordinary text. Backslashes are kept as they stand, so registry keys and paths need no escaping
  // in a script.
  const Case cases[] = {
      {"tap 10  20", {"tap", "10", "20"}},
      {"set HKLM\\A\\B Name string \"two words\"", {"set", "HKLM\\A\\B", "Name", "string", "two words"}},
      {"expect HKLM\\A \"\" x", {"expect", "HKLM\\A", "", "x"}},
      {"key up # then down", {"key", "up"}},
      {"set HKLM\\A N string \"a # b\"", {"set", "HKLM\\A", "N", "string", "a # b"}},
      {"   # only a comment", {}},
      {"put a\\b.png \\Windows\\b.png", {"put", "a\\b.png", "\\Windows\\b.png"}},
  };
  for (const Case& one : cases) {
    std::string error;
    EXPECT_EQ(SplitWords(one.line, &error), one.words) << one.line;
  }
  std::string error;
  // A quote left open fails the whole line instead of returning the words read so far.
  EXPECT_FALSE(SplitWords("set HKLM\\A N string \"open", &error));
  EXPECT_FALSE(error.empty());
}

TEST(ScriptParserTest, ChecksEveryCommandsArguments) {
  struct Case {
    const char* line;
    bool valid;
  };
  // Accepted and rejected forms of a command sit side by side. The two 29 February lines differ
  // only in the year: 2024 is a leap year and 2023 is not.
  const Case cases[] = {
      {"start", true},
      {"start now", false},
      {"wait 100", true},
      {"wait -1", false},
      {"wait 1.5", false},
      {"time 2024-02-29T23:59", true},
      {"time 2023-02-29T10:00", false},
      {"time 2024-05-09 10:00", false},
      {"drag 1 2 3 4 100", true},
      {"drag 1 2 3 4", false},
      {"key soft2", true},
      {"key q", true},
      {"key shift", false},
      {"power idle", true},
      {"power standby", false},
      {"set HKLM\\A N dword 0x10", true},
      {"set HKLM\\A N dword ten", false},
      {"set HKLM\\A N binary 0a,1", false},
      {"set HKXX\\A N string a", false},
      {"set HKLM\\A N float 1", false},
      {"delete HKCU\\A", true},
      {"delete HKCU\\A N", true},
      {"delete HKCU\\A N M", false},
      {"screenshot a.png", true},
      {"screenshot a.bmp", false},
      {"expect-launch :MSCLOCK", true},
      {"expect-launch :MSCLOCK AppRunToHandleNotification", true},
      {"launch x", false},
      {"track Song Band 180", true},
      {"track Song Band 180 \\Windows\\cover.png", true},
      {"track Song Band", false},
      {"track Song Band 3:00", false},
      {"player kill", true},
      {"player stop", false},
      {"player", false},
  };
  for (const Case& one : cases) {
    std::string error;
    const std::optional<Command> command = ParseCommand(one.line, 1, &error);
    EXPECT_EQ(command.has_value(), one.valid) << one.line << ": " << error;
    // The error text must be empty exactly when a command came back. It is declared inside the
    // loop so that one case's message cannot reach the next.
    EXPECT_EQ(error.empty(), one.valid) << one.line;
  }
}

TEST(ScriptParserTest, AScriptIsParsedWholeWithTheLineOfEachError) {
  std::vector<ScriptError> errors;
  const std::vector<Command> commands = ParseScript("start\n\n# note\ntap 1\nwait 5\nfly\n", &errors);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1].kind, CommandKind::kWait);
  EXPECT_EQ(commands[1].line, 5);
  EXPECT_EQ(commands[1].numbers, std::vector<int>{5});
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].line, 4);
  EXPECT_EQ(errors[1].line, 6);
  EXPECT_EQ(errors[1].message, "unknown command \"fly\"");
}

}  // namespace
}  // namespace simulator
