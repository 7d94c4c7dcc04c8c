#pragma once

// Conversions of layout attribute text into typed values, with the value syntax of the layout format.
// Each takes the value's characters and writes `value` only on success; E_INVALIDARG for a null `value`.
//
//   int     decimal with leading white space and a sign; stops at the first non-digit; no digits give 0;
//           saturates at the 32-bit limits. More than kMaxIntValueLength characters: E_FAIL.
//   short   an int within kMinShortValue..kMaxShortValue, else E_INVALIDARG.
//   float   decimal with fraction and exponent; no number gives 0. More than kMaxFloatValueLength
//           characters: E_FAIL.
//   bool    true exactly for "True" in any case.
//   colour  hexadecimal after one optional "#"; no digits give 0.
// A text that is not a number is no error: it converts to 0.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"

namespace framework {

constexpr std::size_t kMaxIntValueLength = 16;
constexpr std::size_t kMaxFloatValueLength = 64;
// The format keeps one value off each end of the 16-bit range.
constexpr std::int32_t kMinShortValue = -32767;
constexpr std::int32_t kMaxShortValue = 32766;

platform::HRESULT ParseIntValue(std::u16string_view text, std::int32_t* value);
platform::HRESULT ParseShortValue(std::u16string_view text, std::int16_t* value);
platform::HRESULT ParseFloatValue(std::u16string_view text, float* value);
platform::HRESULT ParseBoolValue(std::u16string_view text, bool* value);
// E_OUTOFMEMORY when the copy fails.
platform::HRESULT ParseStringValue(std::u16string_view text, CInlineString* value);
platform::HRESULT ParseColorValue(std::u16string_view text, std::uint32_t* value);

}  // namespace framework
