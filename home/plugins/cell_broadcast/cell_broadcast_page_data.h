#pragma once

// The cell-broadcast plug-in's one page: its configured title and soft key, and as line 1 either the
// pending broadcast or the configured line. Selecting it while a broadcast is pending shows the broadcast
// in the shell's prompt, whose second button dismisses it. UI thread only.

#include <string_view>

#include "home/plugins/page.h"
#include "platform/base/handle.h"

namespace home {

class CCellBroadcastPageData final : public CPage {
 public:
  // `default_line` is the model's configured line, shown while nothing is pending; it must outlive the page.
  explicit CCellBroadcastPageData(const std::u16string* default_line) : default_line_(default_line) {}

  // A broadcast to show (pending), or none (null): line 1 is set to it, or emptied.
  platform::HRESULT SetBroadcast(const char16_t* text);

  std::u16string_view GetString(PropertyId id) override;
  // Select and soft key 2 while pending: the prompt. S_FALSE when the user dismissed the broadcast there
  // (the page is no longer pending), S_OK otherwise and for every other action.
  platform::HRESULT DoAction(PageAction action) override;

 private:
  ~CCellBroadcastPageData() override;

  // The prompt's button texts come from the telephony strings, loaded on first use.
  bool LoadPromptStrings();

  const std::u16string* default_line_;
  bool pending_ = false;
  platform::HMODULE prompt_strings_;
};

}  // namespace home
