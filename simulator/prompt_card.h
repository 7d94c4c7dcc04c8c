#pragma once

// The card a prompt is drawn as: a window over the screen below the top bar, where the screen as it was
// when the prompt opened shows dimmed, and a centred card with the title, the text (wrapped, cut where it
// does not fit) and a row of buttons, the selected one in the accent colour. A tap on a button is handed to
// the owner. UI thread only; the card destroys its window.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/shell/control.h"
#include "simulator/screen_geometry.h"

namespace simulator {

constexpr char16_t kPromptCardClass[] = u"ShellPromptCard";

class PromptCard {
 public:
  // `on_tap` gets the index of a tapped button. Null when the window cannot be made.
  static std::unique_ptr<PromptCard> Open(const platform::PromptRecord& prompt, const ScreenMode& mode,
                                          std::function<void(std::size_t)> on_tap);
  ~PromptCard();
  PromptCard(const PromptCard&) = delete;
  PromptCard& operator=(const PromptCard&) = delete;

  // The id of the highlighted button.
  platform::WORD SelectedId() const { return prompt_.buttons[selected_].id; }
  // Moves the highlight by `step` buttons, stopping at either end.
  void MoveSelection(int step);
  // The screen is one surface that every window draws into where it lies: what the home screen drew
  // under the card since is covered again. Call before the screen is shown or read.
  void PaintInFront();

 private:
  PromptCard(const platform::PromptRecord& prompt, const ScreenMode& mode, std::function<void(std::size_t)> on_tap);
  static platform::LRESULT Proc(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                                platform::LPARAM lparam);
  platform::LRESULT OnMessage(platform::HWND window, platform::UINT message, platform::WPARAM wparam,
                              platform::LPARAM lparam);
  bool Create();
  void Lay(platform::HDC context);
  void Draw(platform::HDC context) const;

  platform::PromptRecord prompt_;
  ScreenMode mode_;
  std::function<void(std::size_t)> on_tap_;
  platform::HWND window_;
  // The screen under the window as the prompt opened, dimmed; window coordinates from here on.
  platform::HBITMAP backdrop_;
  platform::RECT card_{};
  platform::RECT title_{};
  platform::RECT text_{};
  std::vector<platform::RECT> buttons_;
  std::size_t selected_ = 0;
};

}  // namespace simulator
