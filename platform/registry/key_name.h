#pragma once

// Names of keys and values: how they compare and how a key path splits into names.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform::registry {

// The form in which two names that differ only in case are equal. Each UTF-16 code unit is folded on its
// own; surrogates stay as they are.
std::u16string FoldName(std::u16string_view name);

// Splits a backslash-separated path into its names (views into `path`). An empty path gives no names;
// one trailing backslash is allowed. Fails with ERROR_BAD_PATHNAME for an empty name inside the path and
// ERROR_INVALID_PARAMETER for a name longer than kMaxKeyNameChars.
DWORD SplitKeyPath(std::u16string_view path, std::vector<std::u16string_view>* names);

}  // namespace platform::registry
