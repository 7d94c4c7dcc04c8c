#pragma once

// The shell's modal prompts. A prompt is printed on standard output as
// `prompt "TITLE" "TEXT" ID "BUTTON" ...` when the home screen shows it, kept for the tests, and answered
// with the button the script named beforehand (`answer BUTTON`); with no answer pending it is dismissed.
// An answer is used by one prompt. UI thread only.

#include <optional>
#include <vector>

#include "platform/base/types.h"
#include "platform/shell/control.h"

namespace simulator {

class ShellPrompts {
 public:
  // The button the next prompt is answered with.
  void Answer(platform::WORD button) { answer_ = button; }
  // The shell's side of a prompt: shown, then answered.
  std::optional<platform::WORD> Present(const platform::PromptRecord& prompt);
  const std::vector<platform::PromptRecord>& All() const { return shown_; }

 private:
  std::optional<platform::WORD> answer_;
  std::vector<platform::PromptRecord> shown_;
};

}  // namespace simulator
