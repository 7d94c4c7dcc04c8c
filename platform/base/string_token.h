#pragma once

// Splits terminated UTF-16 text in place, as the C library's wide tokeniser does: any character of
// `separators` separates, runs of separators and separators at either end give no empty tokens.
//
// The first call passes the text, later calls null; `context` carries the position between calls, so
// several texts may be split at once. Each token is terminated by overwriting the separator after it.
// Returns the next token, or null when none is left (or `context` is null).

#include <string_view>

namespace platform {

char16_t* TokenizeString(char16_t* text, std::u16string_view separators, char16_t** context);

}  // namespace platform
