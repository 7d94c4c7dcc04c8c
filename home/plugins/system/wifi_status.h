#pragma once

// The Wi-Fi texts of the plug-ins, from the network library that devices with Wi-Fi have ("netui.dll",
// loaded by name for each call and freed again). UI thread.

#include <span>

#include "platform/base/hresult.h"
#include "platform/shell/wifi_status.h"

namespace home {

// Where Wi-Fi calling publishes its zone: HKLM kCallingZoneKey, DWORD kCallingModeValue (kCallingModeOn
// while calls use the Wi-Fi network) and REG_SZ kCallingZoneValue.
constexpr char16_t kCallingZoneKey[] = u"Services\\UMA";
constexpr char16_t kCallingModeValue[] = u"UmaMode";
constexpr char16_t kCallingZoneValue[] = u"ZoneName";
constexpr platform::DWORD kCallingModeOn = 1;

// The network library's status text of `kind` in `buffer`; E_NOTIMPL when the library or its routine is
// missing, else the routine's result.
platform::HRESULT GetWifiStatusString(platform::WifiStatusKind kind, std::span<char16_t> buffer);

// The status text while the radio reports any state, followed directly by the calling zone's name while
// Wi-Fi calling is on; empty while the radio reports nothing. S_FALSE when the radio offers calling but
// the mode is off or unset; STRSAFE_E_INSUFFICIENT_BUFFER when the zone name does not fit after the
// status; other failures of the reads as they come.
platform::HRESULT GetZoneName(std::span<char16_t> buffer);

}  // namespace home
