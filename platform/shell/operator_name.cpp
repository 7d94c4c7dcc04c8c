/*
 * Reads the operator's names from the registry on each call and keeps nothing between calls.
 * SHGetOperatorName and SHGetOperatorBranding fetch the two texts through ReadName, and
 * SHComposeOperatorName chooses between two texts its caller passes in, reading only the override
 * itself.
 */
#include "platform/shell/operator_name.h"

#include <array>

#include "platform/base/bounded_string.h"
#include "platform/registry/registry_helpers.h"

namespace platform {
namespace {

// Stored names are read whole up to this length and then cut to the caller's buffer.
constexpr std::size_t kStoredNameChars = 260;

HRESULT ReadName(std::u16string_view key, std::u16string_view value, std::span<WCHAR> buffer) {
  std::array<WCHAR, kStoredNameChars> stored{};
  RETURN_IF_FAILED(RegistryGetString(HKEY_LOCAL_MACHINE, key, value, stored));
  return StringCchCopy(buffer, stored.data());
}

}  // namespace

HRESULT SHGetOperatorName(std::span<WCHAR> buffer) {
  if (buffer.empty()) {
    return E_INVALIDARG;
  }
  for (const char16_t* value : {kOperatorNameValue, kServiceProviderValue}) {
    // A name cut to fit is still the name.
    const HRESULT result = ReadName(kPhoneStateKey, value, buffer);
    // The result is tested first, because the buffer holds a name only after a copy; an empty
    // network name falls through to the next value.
    if ((Succeeded(result) || result == STRSAFE_E_INSUFFICIENT_BUFFER) && buffer[0] != 0) {
      return result;
    }
  }
  buffer[0] = 0;
  return S_OK;
}

HRESULT SHGetOperatorBranding(std::span<WCHAR> buffer) {
  if (buffer.empty()) {
    return E_INVALIDARG;
  }
  // A failed read then leaves an empty text, not the caller's old characters.
  buffer[0] = 0;
  return ReadName(kBrandingKey, kGroupBrandingValue, buffer);
}

HRESULT SHComposeOperatorName(std::u16string_view branding, std::u16string_view operator_name,
                              std::span<WCHAR> buffer) {
  if (buffer.empty()) {
    return E_INVALIDARG;
  }
  DWORD override_branding = 0;
  if (Failed(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kBrandingKey, kBrandOverrideValue, &override_branding))) {
    override_branding = 0;
  }
  // With branding "Home" and operator "Net", override 0 gives "Net" and override 1 gives "Home";
  // with no operator name "Home" is used either way.
  const bool use_branding = !branding.empty() && (override_branding != 0 || operator_name.empty());
  return StringCchCopy(buffer, use_branding ? branding : operator_name);
}

}  // namespace platform
