#pragma once

// Automation strings: UTF-16 text that knows its own length (it may hold embedded zeros) and is also
// terminated. A BSTR points at the first character; the length lives in front of it. A null BSTR is the
// empty string to every call. Any thread may allocate and free; one string is used by one thread at a time.

#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/base/types.h"

namespace platform {

using BSTR = char16_t*;

// The longest string, in characters, that an allocation takes.
constexpr UINT kMaxBstrLength = 0x3FFFFFFF;

// A new string holding a copy of `text` up to its terminator; null when `text` is null, and null with the
// last error set (ERROR_OUTOFMEMORY, ERROR_INVALID_PARAMETER beyond kMaxBstrLength) when it cannot be made.
BSTR SysAllocString(const char16_t* text);
// A new string of `length` characters copied from `text`, or zero-filled when `text` is null; null, with
// the last error set as above, when the length is beyond kMaxBstrLength or memory runs out.
BSTR SysAllocStringLen(const char16_t* text, UINT length);
// Frees a string from the calls above; null is ignored.
void SysFreeString(BSTR text);
// Characters in the string, embedded zeros included; 0 for null.
UINT SysStringLen(BSTR text);

// Owns one BSTR and frees it when it goes. Moves, never copies.
class Bstr {
 public:
  Bstr() = default;
  // Takes over a string that the caller owns.
  explicit Bstr(BSTR text) : text_(text) {}
  Bstr(Bstr&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
  Bstr& operator=(Bstr&& other) noexcept {
    Bstr(std::move(other)).Swap(*this);
    return *this;
  }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(text_); }

  // A new string holding `text`; empty (null) when memory runs out, which `operator bool` shows for any
  // non-empty `text`.
  static Bstr Copy(std::u16string_view text);

  BSTR Get() const { return text_; }
  explicit operator bool() const { return text_ != nullptr; }
  UINT Length() const { return SysStringLen(text_); }
  std::u16string_view View() const { return {text_ ? text_ : u"", Length()}; }

  // Hands the string to the caller, who frees it.
  [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }
  void Swap(Bstr& other) noexcept { std::swap(text_, other.text_); }

 private:
  BSTR text_ = nullptr;
};

}  // namespace platform
