#pragma once

// The texts of the message pages that do not depend on a store: the sender address a text message is
// looked up and called by, and the count lines of collapsed pages.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"

namespace home {

// Where the titles and count formats of the message pages may be configured, and their length limit.
constexpr char16_t kPageTextsKey[] = u"Security\\Plaza\\Plaza";
constexpr std::size_t kPageTextChars = 260;

// The address inside the last "<" … ">" of a text that ends in ">", brackets dropped; otherwise, and when
// the text has no "<", the whole text.
std::u16string_view StripAddress(std::u16string_view address);

// Resource strings of the general module that the message pages use.
enum class MessageString : std::uint32_t {
  kTextTitle = 1000,
  kTextCountFormat = 1002,
  kMmsTitle = 1003,
  kMmsCountFormat = 1005,
  kEmailTitleFormat = 1006,
  kEmailCountFormat = 1008,
  kCountLine = 1014,
  kTextLineEmpty = 1015,
  kAddAccountTitle = 1017,
  kEmailLineEmpty = 1018,
  kSoftKeyCompose = 1102,
  kAddAccountLine = 1104,
  kAddAccountSoftKey = 1105,
  kSoftKeyAccount = 1109,
  kSoftKeyDismiss = 5000,
};

// The string of the module; E_OUTOFMEMORY when it is missing (the pages cannot be made without it).
platform::HRESULT LoadMessageString(platform::HMODULE module, MessageString id, std::u16string* text);
// s1014 with the count as the first insert and `format` (a title or count format) as the second.
platform::HRESULT FormatCountText(platform::HMODULE module, std::uint32_t count, std::u16string_view format,
                                  std::u16string* line);
// s1006 with the store's display name for "%s".
platform::HRESULT FormatAccountTitle(platform::HMODULE module, std::u16string_view display_name, std::u16string* title);

}  // namespace home
