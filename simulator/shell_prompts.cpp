/*
 * Presents one modal prompt at a time and returns the button chosen for it. Present records and
 * prints the prompt, then uses up an answer kept earlier or opens a card and blocks in the modal
 * loop. While that loop runs, taps, Key and Answer end in Choose, which fills choice_ and so makes
 * the loop's condition true.
 */
#include "simulator/shell_prompts.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/base/utf.h"
#include "simulator/shell_messages.h"

namespace simulator {
namespace {

void Print(const platform::PromptRecord& prompt) {
  std::string line =
      "prompt \"" + platform::Utf16ToUtf8(prompt.title) + "\" \"" + platform::Utf16ToUtf8(prompt.text) + "\"";
  for (const platform::PromptRecord::Button& button : prompt.buttons) {
    line += " " + std::to_string(button.id) + " \"" + platform::Utf16ToUtf8(button.text) + "\"";
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

ShellPrompts::~ShellPrompts() = default;

void ShellPrompts::Answer(platform::WORD button) {
  if (IsShowing()) {
    Choose(button);
  } else {
    answer_ = button;
  }
}

std::optional<platform::WORD> ShellPrompts::Present(const platform::PromptRecord& prompt, const ScreenMode& mode) {
  shown_.push_back(prompt);
  Print(prompt);
  // One prompt at a time: the card takes every key and tap while it shows.
  if (IsShowing()) {
    return std::nullopt;
  }
  if (answer_) {
    return std::exchange(answer_, std::nullopt);
  }
  const std::vector<platform::PromptRecord::Button>& buttons = prompt.buttons;
  // The callback captures a copy of the buttons, so it does not rely on the caller's record.
  card_ = PromptCard::Open(prompt, mode, [this, buttons](std::size_t index) { Choose(buttons[index].id); });
  if (!card_ || !modal_loop_) {
    card_.reset();
    return std::nullopt;
  }
  choice_.reset();
  modal_loop_([this] { return choice_.has_value(); });
  card_.reset();
  // Flattens the two optionals: a loop that gave up and a dismissed prompt both return nullopt, a
  // choice of button 1 returns 1.
  const std::optional<platform::WORD> chosen = choice_.value_or(std::nullopt);
  choice_.reset();
  return chosen;
}

void ShellPrompts::Choose(std::optional<platform::WORD> button) {
  // The first choice stands; another key or tap before the loop ends changes nothing.
  if (IsShowing() && !choice_) {
    choice_ = button;
  }
}

void ShellPrompts::Key(const PhoneKey& key) {
  if (!card_ || key.route != KeyRoute::kDesktop) {
    return;
  }
  switch (static_cast<KeyCode>(key.code)) {
    case KeyCode::kLeft:
      card_->MoveSelection(-1);
      break;
    case KeyCode::kRight:
      card_->MoveSelection(1);
      break;
    case KeyCode::kReturn:
      Choose(card_->SelectedId());
      break;
    case KeyCode::kEnd:
      Choose(std::nullopt);
      break;
    default:
      break;
  }
}

void ShellPrompts::PaintInFront() const {
  if (card_) {
    card_->PaintInFront();
  }
}

}  // namespace simulator
