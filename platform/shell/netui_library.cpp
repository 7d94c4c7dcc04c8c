// The network user-interface library, "netui.dll" in the device's \Windows. Like the shell support
// library it takes the platform from the process that loads it.

#include <array>
#include <span>

#include "platform/base/bounded_string.h"
#include "platform/modules/exports.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/wifi_status.h"

namespace platform {
namespace {

// A network name longer than this is shown cut.
constexpr std::size_t kNetworkNameChars = 260;

HRESULT CopyConnectedName(std::span<WCHAR> destination) {
  std::array<WCHAR, kNetworkNameChars> name{};
  if (Failed(RegistryGetString(HKEY_LOCAL_MACHINE, kNetworkStateKey, kNetworkNamesValue, name)) || name[0] == 0) {
    return StringCchCopy(destination, kWifiStatusConnected);
  }
  return StringCchCopy(destination, name.data());
}

HRESULT GetWifiStatusString(DWORD kind, WCHAR* buffer, DWORD chars) {
  if (kind != static_cast<DWORD>(WifiStatusKind::kConnection) || !buffer || chars == 0) {
    return E_INVALIDARG;
  }
  const std::span<WCHAR> destination(buffer, chars);
  DWORD state = 0;
  if (Failed(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kHardwareStateKey, kWifiStateValue, &state)) ||
      (state & kWifiPowered) == 0) {
    return StringCchCopy(destination, kWifiStatusOff);
  }
  if ((state & kWifiConnected) == 0) {
    return StringCchCopy(destination, kWifiStatusOn);
  }
  return CopyConnectedName(destination);
}

bool LibraryEntry(HMODULE /*module*/, DWORD /*reason*/, void* /*reserved*/) {
  return true;
}

}  // namespace
}  // namespace platform

ATRIUM_MODULE_ENTRY(platform::LibraryEntry)

ATRIUM_EXPORT platform::HRESULT SHWZCGetWiFiStatusString(platform::DWORD kind, platform::WCHAR* buffer,
                                                         platform::DWORD chars) {
  return platform::GetWifiStatusString(kind, buffer, chars);
}
