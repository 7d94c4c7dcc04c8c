#pragma once

// The network user-interface library, "netui.dll" in the device's \Windows, which programs load by name
// for one routine: the Wi-Fi status as text. The radio's state is published in the registry, where the
// library reads it on every call and where the simulator and the tests set it.

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace platform {

constexpr char16_t kNetUiLibrary[] = u"netui.dll";
constexpr char16_t kWifiStatusRoutineName[] = u"SHWZCGetWiFiStatusString";

// The radio's state: HKLM kHardwareStateKey, DWORD kWifiStateValue, a mask of the kWifi* bits.
constexpr char16_t kHardwareStateKey[] = u"System\\State\\Hardware";
constexpr char16_t kWifiStateValue[] = u"WiFi";
constexpr DWORD kWifiPowered = 0x1;
constexpr DWORD kWifiConnected = 0x2;
// The phone's calls travel over the Wi-Fi network (see kCallingZoneKey).
constexpr DWORD kWifiCalling = 0x10;

// The name of the network the radio is connected to: HKLM kNetworkStateKey, REG_SZ kNetworkNamesValue.
constexpr char16_t kNetworkStateKey[] = u"System\\State\\Connections\\Network";
constexpr char16_t kNetworkNamesValue[] = u"Descriptions";

// What the status text describes. Only the connection state is offered.
enum class WifiStatusKind : DWORD { kConnection = 1 };

// The routine: writes the text for `kind` into `buffer` of `chars` characters (terminator included):
// kWifiStatusOff without kWifiPowered, kWifiStatusOn while powered and not connected, the network's name
// while connected (kWifiStatusConnected when the name is empty or unreadable). E_INVALIDARG for an unknown
// kind, a null buffer or no room; a text cut to fit is STRSAFE_E_INSUFFICIENT_BUFFER. Any thread.
using WifiStatusRoutine = HRESULT (*)(DWORD kind, WCHAR* buffer, DWORD chars);

constexpr char16_t kWifiStatusOff[] = u"Wi-Fi off";
constexpr char16_t kWifiStatusOn[] = u"Wi-Fi on";
constexpr char16_t kWifiStatusConnected[] = u"Wi-Fi connected";

}  // namespace platform
