#pragma once

// Bounded UTF-16 string routines. Every destination is a span whose size counts characters, the
// terminator included; a destination is always left terminated when it has room for a terminator at all.
// A text cut to fit is written as far as it fits and reported as STRSAFE_E_INSUFFICIENT_BUFFER. Failures
// also set the last error (ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_PARAMETER).

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/base/hresult.h"

namespace platform {

// The longest string, in characters with its terminator, that these routines accept.
constexpr std::size_t kMaxStringCch = 0x7FFFFFFF;

// The length of the terminated `text` without its terminator, looking at no more than `max_cch`
// characters. STRSAFE_E_INVALID_PARAMETER for null, for `max_cch` above kMaxStringCch, or when no
// terminator comes within `max_cch`. `length` may be null.
HRESULT StringCchLength(const char16_t* text, std::size_t max_cch, std::size_t* length);

// Copies `source` up to its end or its first zero. A zero-size destination is STRSAFE_E_INSUFFICIENT_BUFFER;
// one larger than kMaxStringCch is STRSAFE_E_INVALID_PARAMETER.
HRESULT StringCchCopy(std::span<char16_t> destination, std::u16string_view source);

// Appends `source` to the terminated text in `destination`. STRSAFE_E_INVALID_PARAMETER when the
// destination holds no terminator; otherwise as StringCchCopy.
HRESULT StringCchCat(std::span<char16_t> destination, std::u16string_view source);

}  // namespace platform
