#include "home/plugins/system/wifi_status.h"

#include <array>

#include "framework/core/element/late_bound_export.h"
#include "platform/base/bounded_string.h"
#include "platform/modules/module.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// A zone name longer than this is refused rather than cut.
constexpr std::size_t kZoneNameChars = 260;

platform::HRESULT AppendCallingZone(std::span<char16_t> buffer) {
  platform::DWORD mode = 0;
  if (platform::Failed(
          platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kCallingZoneKey, kCallingModeValue, &mode)) ||
      mode != kCallingModeOn) {
    return platform::S_FALSE;
  }
  std::array<char16_t, kZoneNameChars> zone{};
  RETURN_IF_FAILED(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kCallingZoneKey, kCallingZoneValue, zone));
  return platform::StringCchCat(buffer, zone.data());
}

}  // namespace

platform::HRESULT GetWifiStatusString(platform::WifiStatusKind kind, std::span<char16_t> buffer) {
  platform::HMODULE library;
  platform::FARPROC routine = nullptr;
  framework::LoadProcAddress(&library, platform::kNetUiLibrary, &routine, platform::kWifiStatusRoutineName);
  platform::HRESULT result = platform::E_NOTIMPL;
  if (routine) {
    result = reinterpret_cast<platform::WifiStatusRoutine>(routine)(static_cast<platform::DWORD>(kind), buffer.data(),
                                                                    static_cast<platform::DWORD>(buffer.size()));
  }
  if (library) {
    platform::FreeLibrary(library);
  }
  return result;
}

platform::HRESULT GetZoneName(std::span<char16_t> buffer) {
  if (buffer.empty()) {
    return platform::E_INVALIDARG;
  }
  buffer[0] = 0;
  platform::DWORD state = 0;
  RETURN_IF_FAILED(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, platform::kHardwareStateKey,
                                              platform::kWifiStateValue, &state));
  if (state == 0) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(GetWifiStatusString(platform::WifiStatusKind::kConnection, buffer));
  if ((state & platform::kWifiCalling) == 0) {
    return platform::S_OK;
  }
  return AppendCallingZone(buffer);
}

}  // namespace home
