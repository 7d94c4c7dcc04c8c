#pragma once

// The platform's word types. Sizes follow what each one carries: a 32-bit word where the value is a
// number or an id, a pointer-sized word where a message may carry a pointer.

#include <cstdint>

namespace platform {

using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using WCHAR = char16_t;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr WORD LoWord(DWORD value) {
  return static_cast<WORD>(value & 0xFFFFu);
}
constexpr WORD HiWord(DWORD value) {
  return static_cast<WORD>(value >> 16);
}
constexpr DWORD MakeLong(WORD low, WORD high) {
  return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}

}  // namespace platform
