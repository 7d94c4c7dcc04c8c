#pragma once

// Reading the notification settings: the options of the models and watchers are DWORDs and short texts
// of fixed keys, each with a default when absent. UI thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"
#include "platform/registry/registry.h"

namespace home {

// The DWORD value, or nothing when the key or value is missing or is not four bytes.
std::optional<platform::DWORD> ReadSettingDword(platform::HKEY root, std::u16string_view key,
                                                std::u16string_view value);
// The string value; nothing when missing, not a string or `max_chars` characters or longer.
std::optional<std::u16string> ReadSettingString(platform::HKEY root, std::u16string_view key, std::u16string_view value,
                                                std::size_t max_chars);

}  // namespace home
