#pragma once

// Dotted name paths ("List.Item") as the name hashes by which controls are looked up.

#include <string_view>

#include "framework/core/element/control_types.h"
#include "platform/base/hresult.h"

namespace framework {

constexpr std::u16string_view kNamePathSeparators = u".";

// Appends HashString of each part of `text` split at any of `separators` (empty parts are dropped);
// nothing for an empty text. E_OUTOFMEMORY when a part cannot be appended.
platform::HRESULT SplitPathToHashVector(std::u16string_view text, std::u16string_view separators, NamePath* path);

}  // namespace framework
