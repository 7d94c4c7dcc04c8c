#pragma once

// What the plug-ins read of the messaging configuration: the inbox services' settings, the operator's
// switches that hide the text or mail pages, whether the phone can send texts at all, and whether the
// ActiveSync mail store takes part as an account. UI thread.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/hresult.h"

namespace home {

constexpr std::size_t kInboxServiceKeyChars = 260;

// The string value `value_name` of the service's key, HKLM platform::kMailServicesKey\<service name>. S_OK with nothing
// in `*text` when the value is not a string of at least one character; the registry's error otherwise (a missing key or
// value); E_INVALIDARG when the key path would pass kInboxServiceKeyChars.
platform::HRESULT ReadRegistryStringAlloc(std::u16string_view service, std::u16string_view value_name,
                                          std::optional<std::u16string>* text);

// The operator's switches under the settings key: nonzero "SMSMMSOverride" / "EmailOverride".
bool IsSmsMmsOverridden();
bool IsEmailOverridden();

// True when the shell's messaging abilities can be read and say the phone sends texts.
bool IsSmsAvailable();

// Whether the ActiveSync mail store is an account, as the mail utility library ("tmailutl", export
// kSyncMailEnabledOrdinal) answers; false on a device without the library or the export.
constexpr char16_t kMailUtilityLibrary[] = u"tmailutl";
constexpr platform::WORD kSyncMailEnabledOrdinal = 336;
bool SyncMailEnabled();

// The mail application's resource module, loaded as data, and its string that names the ActiveSync store.
constexpr char16_t kMailResourcesName[] = u"outres.dll";
constexpr platform::UINT kActiveSyncStoreNameString = 33234;

}  // namespace home
