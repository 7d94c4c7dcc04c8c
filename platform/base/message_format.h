#pragma once

// Message templates with numbered inserts, for texts whose word order a translation may change:
// "%1 of %2" with the inserts (3, 7) gives "3 of 7".
//
// "%n" (1…99) is insert n, formatted by its own kind: a string as it is, an integer in decimal, a number
// as "%f" would. "%n!format!" formats insert n by a printf conversion without its '%' ("%1!02d!"), with
// the rules of format.h. "%%" is a percent sign. Any other use of '%', an insert number beyond the inserts
// given, or a conversion that does not suit its insert is STRSAFE_E_INVALID_PARAMETER, with the destination
// left empty; a result cut to fit is STRSAFE_E_INSUFFICIENT_BUFFER and holds as much as fits. Both also
// set the last error. `length` (may be null) receives the characters written without the terminator.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/base/format_arg.h"
#include "platform/base/hresult.h"

namespace platform {

HRESULT FormatMessageInsertsV(std::span<char16_t> destination, std::u16string_view message,
                              std::span<const FormatArg> inserts, std::size_t* length);

template <typename... Args>
HRESULT FormatMessageInserts(std::span<char16_t> destination, std::u16string_view message, std::size_t* length,
                             const Args&... inserts) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(inserts)...};
  return FormatMessageInsertsV(destination, message, list, length);
}

}  // namespace platform
