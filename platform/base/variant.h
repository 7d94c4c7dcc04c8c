#pragma once

// VARIANT: a tagged value of the types that data sets hand to bound controls and that automation calls
// pass. A VARIANT owns its string (VT_BSTR) and holds one reference on its object (VT_UNKNOWN); the other
// types carry plain values. VT_BYREF values only point at memory that someone else owns.

#include <cstdint>
#include <utility>

#include "platform/base/bstr.h"
#include "platform/base/hresult.h"
#include "platform/base/unknown.h"
#include "platform/base/variant_time.h"

namespace platform {

using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum : VARTYPE {
  VT_EMPTY = 0,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_BOOL = 11,
  VT_UNKNOWN = 13,
  VT_INT = 22,
  VT_UINT = 23,
  // A flag: the value is a pointer to one of the base type (`puintVal`), or to a caller's record when
  // the base type is VT_EMPTY (`byref`).
  VT_BYREF = 0x4000,
};

struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  union {
    LONG intVal;           // VT_INT
    UINT uintVal;          // VT_UINT, such as a bitmap handle's id
    VARIANT_BOOL boolVal;  // VT_BOOL
    DATE date;             // VT_DATE
    BSTR bstrVal;          // VT_BSTR, owned
    IUnknown* punkVal;     // VT_UNKNOWN, one reference held
    UINT* puintVal;        // VT_BYREF | VT_UINT, borrowed
    void* byref;           // VT_BYREF, borrowed
  };
};

// Makes `value` VT_EMPTY without reading what it held.
void VariantInit(VARIANT* value);
// Frees the string or releases the object that `value` holds and makes it VT_EMPTY. E_INVALIDARG for
// null; DISP_E_BADVARTYPE for a type outside the list above, with `value` left as it was.
HRESULT VariantClear(VARIANT* value);
// Clears `destination`, then makes it a copy of `source`: a new string for VT_BSTR, another reference for
// VT_UNKNOWN, the same pointer for VT_BYREF. Copying a value onto itself does nothing. E_OUTOFMEMORY
// (destination left VT_EMPTY) when the string cannot be copied; E_INVALIDARG for null; DISP_E_BADVARTYPE
// for an unknown type.
HRESULT VariantCopy(VARIANT* destination, const VARIANT* source);

// Owns one VARIANT and clears it when it goes. Moves, never copies (VariantCopy makes copies).
class Variant {
 public:
  Variant() = default;
  Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, VARIANT{})) {}
  Variant& operator=(Variant&& other) noexcept {
    Variant(std::move(other)).Swap(*this);
    return *this;
  }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  ~Variant() { VariantClear(&value_); }

  static Variant FromInt(LONG value);
  static Variant FromBool(bool value);
  static Variant FromDate(DATE value);
  // Takes the string over; a null string gives a VT_BSTR holding null, the empty string.
  static Variant FromBstr(Bstr text);
  // Holds its own reference on `object` (null is allowed).
  static Variant FromUnknown(IUnknown* object);

  const VARIANT& Get() const { return value_; }
  VARTYPE Type() const { return value_.vt; }
  // For out parameters: clears what is held and lends the VARIANT for the callee to fill.
  VARIANT* Put() {
    VariantClear(&value_);
    return &value_;
  }
  // Hands the value to the caller, who clears it; this becomes VT_EMPTY.
  [[nodiscard]] VARIANT Detach() { return std::exchange(value_, VARIANT{}); }
  void Swap(Variant& other) noexcept { std::swap(value_, other.value_); }

 private:
  VARIANT value_{};
};

}  // namespace platform
