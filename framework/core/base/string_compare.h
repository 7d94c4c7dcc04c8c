#pragma once

// Equality of texts as the framework compares names, keys and paths: exactly, code unit for code unit,
// or ignoring case by the platform locale's comparison. Any thread.

#include <string_view>

namespace framework {

enum class CaseRule { kExact, kIgnore };

bool TextEquals(std::u16string_view a, std::u16string_view b, CaseRule rule);

// Whole terminated texts compared ignoring case; false when either is null.
bool StringEqualsNoCase(const char16_t* a, const char16_t* b);

}  // namespace framework
