#pragma once

// The shell's operator name: the network the phone is registered with, the operator's own branding, and
// the two combined as the home screen shows them. The phone publishes its state in the registry, where
// these calls read it on every call. Any thread.
//
// Buffers count characters with the terminator; a text cut to fit is STRSAFE_E_INSUFFICIENT_BUFFER and
// holds what fits. A null or empty buffer is E_INVALIDARG.

#include <span>
#include <string_view>

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace platform {

// HKLM kPhoneStateKey: REG_SZ kOperatorNameValue (the network's name) and kServiceProviderValue (the
// name stored on the SIM card), DWORD kPhoneStatusValue.
constexpr char16_t kPhoneStateKey[] = u"System\\State\\Phone";
constexpr char16_t kOperatorNameValue[] = u"Current Operator Name";
constexpr char16_t kServiceProviderValue[] = u"Service Provider Name";
constexpr char16_t kPhoneStatusValue[] = u"Status";

// HKLM kBrandingKey: REG_SZ kGroupBrandingValue, DWORD kBrandOverrideValue (nonzero: the branding
// replaces the network's name).
constexpr char16_t kBrandingKey[] = u"Software\\Zerizozed\\Shell\\Phone";
constexpr char16_t kGroupBrandingValue[] = u"GroupBranding";
constexpr char16_t kBrandOverrideValue[] = u"BrandOverride";

// The network's name, else the SIM card's; empty (S_OK) when the phone has neither.
HRESULT SHGetOperatorName(std::span<WCHAR> buffer);

// The branding text; HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) when the operator set none.
HRESULT SHGetOperatorBranding(std::span<WCHAR> buffer);

// The name to show: the branding when the override is set and the branding is not empty, else the
// operator name, else the branding.
HRESULT SHComposeOperatorName(std::u16string_view branding, std::u16string_view operator_name, std::span<WCHAR> buffer);

}  // namespace platform
