#include "home/host/util/system_state.h"

#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr char16_t kActiveSyncKey[] = u"System\\State\\ActiveSync";
constexpr char16_t kSynchronizingValue[] = u"Synchronizing";
constexpr char16_t kPhoneKey[] = u"System\\State\\Phone";
constexpr char16_t kActiveCallCountValue[] = u"Active Call Count";
constexpr char16_t kStateKey[] = u"System\\State";
constexpr char16_t kProfileValue[] = u"Profile";

bool IsNonZero(platform::HKEY root, std::u16string_view key, std::u16string_view value) {
  platform::DWORD number = 0;
  return platform::Succeeded(platform::RegistryGetDWORD(root, key, value, &number)) && number != 0;
}

}  // namespace

bool IsActiveSyncSynchronizing() {
  return IsNonZero(platform::HKEY_LOCAL_MACHINE, kActiveSyncKey, kSynchronizingValue);
}

bool IsCallActive() {
  return IsNonZero(platform::HKEY_LOCAL_MACHINE, kPhoneKey, kActiveCallCountValue);
}

platform::HRESULT GetProfileName(std::span<char16_t> buffer) {
  return platform::RegistryGetString(platform::HKEY_CURRENT_USER, kStateKey, kProfileValue, buffer);
}

}  // namespace home
