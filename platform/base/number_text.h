#pragma once

// Numbers read from UTF-16 text, as the C library reads them but the same in every process locale.
//
// Each call skips leading white space, takes an optional sign, then as many digits as follow (a
// hexadecimal number may start with "0x" or "0X"), and stops at the first character that does not
// belong; text without digits gives 0. A value beyond the result's range saturates at its limit.
// `parsed` (may be null) receives how many characters were used, 0 when there were no digits.

#include <cstddef>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

enum class Radix { kDecimal = 10, kHexadecimal = 16 };

// Saturates at the 32-bit limits, INT_MIN and INT_MAX.
LONG StringToLong(std::u16string_view text, Radix radix, std::size_t* parsed = nullptr);
// Saturates at 0xFFFFFFFF. A '-' negates the value in 32 bits, as in C ("-1" gives 0xFFFFFFFF).
DWORD StringToUnsignedLong(std::u16string_view text, Radix radix, std::size_t* parsed = nullptr);
// Decimal digits with an optional fraction and exponent, or "inf", "infinity" or "nan" in any case; the
// decimal point is always '.'. A value beyond the range of a double gives an infinity, one too small a zero.
double StringToDouble(std::u16string_view text, std::size_t* parsed = nullptr);

}  // namespace platform
