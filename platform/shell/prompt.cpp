/*
 * Validates a prompt, copies it and passes the copy to the registered presenter, whose answer
 * becomes the result. The presenter is the shared state, and the lock guards only reading and
 * replacing it, not the wait for the user.
 */
#include "platform/shell/prompt.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/shell/control.h"

namespace platform {
namespace {

struct PromptState {
  std::mutex lock;
  PromptPresenter presenter;
};

PromptState& State() {
  static PromptState state;
  return state;
}

bool IsValid(const SHPROMPTINFO* info) {
  // all_of is true for an empty list, so having buttons is a separate test.
  return info && info->cbSize == sizeof(SHPROMPTINFO) && !info->buttons.empty() &&
         std::ranges::all_of(info->buttons, [](const PromptButton& button) { return button.text != nullptr; });
}

// Needs a record that passed IsValid: a null title or text becomes empty, but a button's text is
// used without a check.
PromptRecord CopyPrompt(const SHPROMPTINFO& info) {
  PromptRecord record{info.pszTitle ? info.pszTitle : u"", info.pszText ? info.pszText : u"", info.dwFlags, {}};
  for (const PromptButton& button : info.buttons) {
    record.buttons.push_back(PromptRecord::Button{button.text, button.id});
  }
  return record;
}

}  // namespace

bool SHShowPrompt(SHPROMPTINFO* info) {
  if (!IsValid(info)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // The copy is made before the shell waits: what the caller's texts point at may change meanwhile.
  const PromptRecord record = CopyPrompt(*info);
  PromptPresenter presenter;
  {
    PromptState& state = State();
    const std::lock_guard hold(state.lock);
    presenter = state.presenter;
  }
  // Without a presenter the answer is empty, which ends like a dismissed prompt.
  const std::optional<WORD> chosen = presenter ? presenter(record) : std::nullopt;
  // An id counts only if the prompt offered it: with buttons 1 and 2, an answer of 7 is reported
  // as ERROR_CANCELLED.
  const bool offered = chosen && std::ranges::any_of(record.buttons, [&](const PromptRecord::Button& button) {
                         return button.id == *chosen;
                       });
  if (!offered) {
    SetLastError(ERROR_CANCELLED);
    return false;
  }
  info->dwResult = *chosen;
  return true;
}

void SetPromptPresenter(PromptPresenter presenter) {
  PromptState& state = State();
  const std::lock_guard hold(state.lock);
  state.presenter = std::move(presenter);
}

}  // namespace platform
