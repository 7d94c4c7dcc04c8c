#pragma once

// The shell's modal prompts. A prompt is printed on standard output as
// `prompt "TITLE" "TEXT" ID "BUTTON" ...` when the home screen shows it, kept for the tests, and drawn as a
// card over the home screen until it is answered: by a tap on a button, by the keys (left and right move
// the highlight, enter chooses it, end dismisses the prompt) or by `answer BUTTON`. An answer given while
// no prompt shows is kept for the next prompt, which it answers at once.
//
// While the card shows, the front end's modal loop runs (the script's next commands, or the window's
// events); when that loop gives up with no choice made, and when there is no loop, the prompt is
// dismissed. UI thread only.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/types.h"
#include "platform/shell/control.h"
#include "simulator/phone_keys.h"
#include "simulator/prompt_card.h"
#include "simulator/screen_geometry.h"

namespace simulator {

class ShellPrompts {
 public:
  // Runs the front end until `answered` says true or the front end has nothing more to give.
  using ModalLoop = std::function<void(const std::function<bool()>& answered)>;

  ShellPrompts() = default;
  ~ShellPrompts();
  ShellPrompts(const ShellPrompts&) = delete;
  ShellPrompts& operator=(const ShellPrompts&) = delete;

  // Answers the prompt that shows, else the next one.
  void Answer(platform::WORD button);
  // Returns the loop it replaces, for the caller to put back.
  ModalLoop SetModalLoop(ModalLoop loop) { return std::exchange(modal_loop_, std::move(loop)); }
  // The shell's side of a prompt: shown, then answered.
  std::optional<platform::WORD> Present(const platform::PromptRecord& prompt, const ScreenMode& mode);
  const std::vector<platform::PromptRecord>& All() const { return shown_; }

  bool IsShowing() const { return card_ != nullptr; }
  // A key while the card shows; every key goes to it then.
  void Key(const PhoneKey& key);
  // Draws the card again in front of what was drawn since; nothing when none shows.
  void PaintInFront() const;

 private:
  void Choose(std::optional<platform::WORD> button);

  std::optional<platform::WORD> answer_;
  std::vector<platform::PromptRecord> shown_;
  ModalLoop modal_loop_;
  std::unique_ptr<PromptCard> card_;
  // What the card's user chose; the outer optional is set once the prompt is over.
  std::optional<std::optional<platform::WORD>> choice_;
};

}  // namespace simulator
