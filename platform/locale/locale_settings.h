#pragma once

// The locale's settings as the calls read them: defaults, the user's changes in the registry, and what
// follows from the time format.

#include <optional>
#include <string>

#include "platform/locale/locale.h"

namespace platform::locale {

// The setting, or nothing for a kind of setting the locale does not have.
std::optional<std::u16string> LocaleSetting(LCID locale, LCTYPE type);

// Writes `text` and a terminator as the locale calls return text (see locale.h); sets the last error.
int ReturnText(std::u16string_view text, std::span<WCHAR> buffer);

}  // namespace platform::locale
