/*
 * Pairs a failing HRESULT with the last error a caller would look up, so that a function can set
 * both in one return statement.
 */
#include "platform/xml/xml_failure.h"

#include "platform/base/last_error.h"

namespace platform::xml_detail {
namespace {

constexpr std::uint32_t kFacilityMask = 0xFFFF0000u;
constexpr std::uint32_t kWin32Facility = 0x80070000u;
constexpr std::uint32_t kCodeMask = 0x0000FFFFu;

DWORD LastErrorFor(HRESULT failure) {
  const auto bits = static_cast<std::uint32_t>(failure);
  // An HRESULT that wraps a Win32 code carries it in the low 16 bits, so 0x80070005 yields 5. This
  // test comes before the switch.
  if ((bits & kFacilityMask) == kWin32Facility) {
    return bits & kCodeMask;
  }
  switch (failure) {
    case E_OUTOFMEMORY:
      return ERROR_NOT_ENOUGH_MEMORY;
    case E_INVALIDARG:
    case E_POINTER:
      return ERROR_INVALID_PARAMETER;
    case E_UNEXPECTED:
      return ERROR_INVALID_FUNCTION;
    case E_NOINTERFACE:
      return ERROR_NOT_SUPPORTED;
    default:
      return ERROR_INVALID_DATA;
  }
}

}  // namespace

HRESULT FailXml(HRESULT failure) {
  SetLastError(LastErrorFor(failure));
  return failure;
}

}  // namespace platform::xml_detail
