#include "simulator/shell_prompts.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/base/utf.h"

namespace simulator {

std::optional<platform::WORD> ShellPrompts::Present(const platform::PromptRecord& prompt) {
  shown_.push_back(prompt);
  std::string line =
      "prompt \"" + platform::Utf16ToUtf8(prompt.title) + "\" \"" + platform::Utf16ToUtf8(prompt.text) + "\"";
  for (const platform::PromptRecord::Button& button : prompt.buttons) {
    line += " " + std::to_string(button.id) + " \"" + platform::Utf16ToUtf8(button.text) + "\"";
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  return std::exchange(answer_, std::nullopt);
}

}  // namespace simulator
