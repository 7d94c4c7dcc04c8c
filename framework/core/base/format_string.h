#pragma once

// printf-style formatting into a CInlineString, by the platform's formatter (platform/base/format.h
// lists the conversions). The result may hold at most kFormatStringCapacity - 1 units.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "platform/base/format_arg.h"

namespace framework {

// Units of the formatting buffer, terminator included.
constexpr std::size_t kFormatStringCapacity = 4096;

// Assigns the formatted text to `target` only when formatting succeeds and the result fits; otherwise
// `target` keeps what it held. Nothing is reported.
void FormatStringArgs(CInlineString* target, std::u16string_view format,
                      std::span<const platform::FormatArg> arguments);

template <typename... Args>
void FormatString(CInlineString* target, std::u16string_view format, const Args&... arguments) {
  const std::array<platform::FormatArg, sizeof...(Args)> list{platform::FormatArg(arguments)...};
  FormatStringArgs(target, format, list);
}

}  // namespace framework
