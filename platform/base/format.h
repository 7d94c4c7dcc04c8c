#pragma once

// printf-style formatting of UTF-16 text into a bounded destination, the same in every process locale
// (the decimal point of "%f" is always '.').
//
// Conversions: %d %i %u %x %X %c %s %f %%, with the flags '-' '+' ' ' '#' '0', a width and a precision
// ("%05d", "%.2f", "%#x", "%01u"), and the sizes h, l, ll and I64 (integers are 32-bit unless ll or I64
// says 64, 16-bit with h). "%s" takes a UTF-16 string, "%c" a character or an integer code unit, "%f" a
// floating-point number, the integer conversions any integer, converted as C converts it ("%d" of
// 0xFFFFFFFF is -1). An unknown conversion, a missing argument or an argument of the wrong kind is
// STRSAFE_E_INVALID_PARAMETER, with the destination left holding the empty string.
//
// The destination's size counts characters with the terminator; the rules of bounded_string.h apply: a
// result cut to fit is STRSAFE_E_INSUFFICIENT_BUFFER and holds as much as fits.

#include <array>
#include <span>
#include <string_view>

#include "platform/base/format_arg.h"
#include "platform/base/hresult.h"

namespace platform {

HRESULT StringCchVPrintf(std::span<char16_t> destination, std::u16string_view format,
                         std::span<const FormatArg> arguments);

template <typename... Args>
HRESULT StringCchPrintf(std::span<char16_t> destination, std::u16string_view format, const Args&... arguments) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(arguments)...};
  return StringCchVPrintf(destination, format, list);
}

}  // namespace platform
