#pragma once

// The shell's modal prompt: a title, a text and a few buttons, drawn by the shell over the calling
// program's windows. The call returns once the user has chosen a button or dismissed the prompt. The
// shell copies every text before it starts to wait, so the caller's texts may change while it waits
// (the calling thread's messages go on being dispatched in the meantime). Any thread.

#include <span>

#include "platform/base/types.h"

namespace platform {

struct PromptButton {
  const char16_t* text = nullptr;
  // What the prompt reports when this button is chosen.
  WORD id = 0;
};

struct SHPROMPTINFO {
  DWORD cbSize = sizeof(SHPROMPTINFO);
  // How the shell draws it; passed to the shell as they stand.
  DWORD dwFlags = 0;
  const char16_t* pszTitle = nullptr;
  const char16_t* pszText = nullptr;
  // Written by the call: the id of the chosen button.
  DWORD dwResult = 0;
  std::span<const PromptButton> buttons;
};

// Shows `info` and waits for the answer. True with dwResult set when a button was chosen. False, with the
// last error, for a null record, a wrong cbSize, no buttons or a button without text
// (ERROR_INVALID_PARAMETER), and when the prompt was dismissed without a button or no shell draws prompts
// (ERROR_CANCELLED); dwResult is then left as it was.
bool SHShowPrompt(SHPROMPTINFO* info);

}  // namespace platform
