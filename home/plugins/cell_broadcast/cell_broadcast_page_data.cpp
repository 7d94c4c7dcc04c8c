#include "home/plugins/cell_broadcast/cell_broadcast_page_data.h"

#include <array>
#include <string>

#include "platform/modules/module.h"
#include "platform/modules/resource.h"
#include "platform/shell/prompt.h"

namespace home {
namespace {

constexpr char16_t kPromptStringsLibrary[] = u"tapres.dll";
constexpr platform::UINT kKeepButtonString = 14810;
constexpr platform::UINT kDismissButtonString = 14817;
// The prompt's buttons: the first keeps the broadcast, the second dismisses it.
constexpr platform::WORD kKeepButton = 1;
constexpr platform::WORD kDismissButton = 8;
// How the shell draws a broadcast's prompt.
constexpr platform::DWORD kBroadcastPromptFlags = 0x208;

}  // namespace

CCellBroadcastPageData::~CCellBroadcastPageData() {
  if (prompt_strings_) {
    platform::FreeLibrary(prompt_strings_);
  }
}

platform::HRESULT CCellBroadcastPageData::SetBroadcast(const char16_t* text) {
  pending_ = text != nullptr;
  return SetPageProperty(this, PropertyId::kText1, text ? text : u"");
}

std::u16string_view CCellBroadcastPageData::GetString(PropertyId id) {
  if (id == PropertyId::kText1 && !pending_) {
    return *default_line_;
  }
  return CPage::GetString(id);
}

bool CCellBroadcastPageData::LoadPromptStrings() {
  if (!prompt_strings_) {
    prompt_strings_ = platform::LoadLibraryEx(kPromptStringsLibrary, platform::LOAD_LIBRARY_AS_DATAFILE);
  }
  return static_cast<bool>(prompt_strings_);
}

platform::HRESULT CCellBroadcastPageData::DoAction(PageAction action) {
  if ((action != PageAction::kSelect && action != PageAction::kSoftKey2) || !pending_ || !LoadPromptStrings()) {
    return platform::S_OK;
  }
  // The shell copies the texts before it waits, so the page may change while the prompt is up.
  const std::u16string keep = platform::GetModuleString(prompt_strings_, kKeepButtonString);
  const std::u16string dismiss = platform::GetModuleString(prompt_strings_, kDismissButtonString);
  const std::array<platform::PromptButton, 2> buttons{{{keep.c_str(), kKeepButton}, {dismiss.c_str(), kDismissButton}}};
  const std::u16string title(GetTitle());
  const std::u16string text(GetText1());
  platform::SHPROMPTINFO prompt;
  prompt.dwFlags = kBroadcastPromptFlags;
  prompt.pszTitle = title.c_str();
  prompt.pszText = text.c_str();
  prompt.buttons = buttons;
  if (!platform::SHShowPrompt(&prompt) || prompt.dwResult != kDismissButton) {
    return platform::S_OK;
  }
  pending_ = false;
  return platform::S_FALSE;
}

}  // namespace home
