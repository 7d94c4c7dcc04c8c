/*
 * Gathers the clock's operator, Wi-Fi and alarm state from the shell and the registry on each
 * call, keeping nothing between calls.
 */
#include "home/plugins/clock/clock_texts.h"

#include <array>

#include "home/plugins/system/operator_name.h"
#include "home/plugins/system/wifi_status.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/operator_name.h"

namespace home {
namespace {

// The operator's branding, with the terminator.
constexpr std::size_t kBrandingChars = 17;
constexpr platform::DWORD kAlarmBytes = 8;
// Both bits must be set: a radio that is powered but not connected leaves the text empty and still
// returns S_OK.
constexpr platform::DWORD kWifiShownState = platform::kWifiPowered | platform::kWifiConnected;

}  // namespace

platform::HRESULT ReadOperatorText(std::span<char16_t> text) {
  std::array<char16_t, kOperatorTextChars> name{};
  RETURN_IF_FAILED(GetOperatorName(name));
  std::array<char16_t, kBrandingChars> branding{};
  // Missing branding is no failure: it is emptied, whatever the call left in it, and the name is
  // composed without it.
  if (platform::Failed(platform::SHGetOperatorBranding(branding))) {
    branding[0] = 0;
  }
  return platform::SHComposeOperatorName(branding.data(), name.data(), text);
}

platform::HRESULT ReadWifiText(std::span<char16_t> text) {
  if (text.empty()) {
    return platform::E_INVALIDARG;
  }
  // Emptied before the first read, so a failing state read leaves no old text behind.
  text[0] = 0;
  platform::DWORD state = 0;
  RETURN_IF_FAILED(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, platform::kHardwareStateKey,
                                              platform::kWifiStateValue, &state));
  if ((state & kWifiShownState) != kWifiShownState) {
    return platform::S_OK;
  }
  return GetWifiStatusString(platform::WifiStatusKind::kConnection, text);
}

bool IsAlarmSet() {
  platform::HKEY key;
  if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, kAlarmsKey, platform::KEY_READ, &key) !=
      platform::ERROR_SUCCESS) {
    return false;
  }
  std::array<platform::BYTE, kAlarmBytes> next{};
  // Goes in as the buffer's size. A value longer than 8 bytes fails the query and counts as no
  // alarm; the bytes themselves are not examined.
  platform::DWORD size = kAlarmBytes;
  const bool set =
      platform::RegQueryValueEx(key, kNextAlarmValue, nullptr, next.data(), &size) == platform::ERROR_SUCCESS;
  platform::RegCloseKey(key);
  return set;
}

}  // namespace home
