#include "home/plugins/system/messaging_routines.h"

#include <vector>

#include "framework/core/element/late_bound_export.h"
#include "framework/core/element/registry_utilities.h"
#include "home/host/util/settings_keys.h"
#include "platform/modules/module.h"
#include "platform/phone/mail_application.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell_state.h"

namespace home {
namespace {

// A string shorter than this many bytes holds no character besides its terminator.
constexpr platform::DWORD kShortestStringBytes = 3;

using SyncMailEnabledRoutine = platform::DWORD (*)();

platform::HRESULT ToHresult(platform::LONG error) {
  return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
}

bool IsSettingSet(std::u16string_view value_name) {
  platform::DWORD value = 0;
  return platform::Succeeded(
             platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, kSettingsKey, value_name, &value)) &&
         value != 0;
}

}  // namespace

platform::HRESULT ReadRegistryStringAlloc(std::u16string_view service, std::u16string_view value_name,
                                          std::optional<std::u16string>* text) {
  std::u16string path = platform::kMailServicesKey;
  path += u'\\';
  path += service;
  if (path.size() >= kInboxServiceKeyChars) {
    return platform::E_INVALIDARG;
  }
  framework::ScopedRegistryKey key;
  RETURN_IF_FAILED(
      ToHresult(platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, path, platform::KEY_READ, key.Put())));
  platform::DWORD type = 0;
  platform::DWORD bytes = 0;
  RETURN_IF_FAILED(ToHresult(platform::RegQueryValueEx(key.Get(), value_name, &type, nullptr, &bytes)));
  if (type != platform::REG_SZ || bytes < kShortestStringBytes) {
    return platform::S_OK;
  }
  std::vector<char16_t> value((bytes + 1) / sizeof(char16_t) + 1, u'\0');
  RETURN_IF_FAILED(ToHresult(platform::RegQueryValueEx(key.Get(), value_name, &type,
                                                       reinterpret_cast<platform::BYTE*>(value.data()), &bytes)));
  *text = std::u16string(value.data());
  return platform::S_OK;
}

bool IsSmsMmsOverridden() {
  return IsSettingSet(kSmsMmsOverrideValue);
}

bool IsEmailOverridden() {
  return IsSettingSet(kEmailOverrideValue);
}

bool IsSmsAvailable() {
  platform::DWORD abilities = 0;
  return platform::Succeeded(platform::SHGetShellStateValue(platform::kShellStateMessaging, &abilities)) &&
         (abilities & platform::kMessagingCanSendTexts) != 0;
}

bool SyncMailEnabled() {
  platform::HMODULE library;
  platform::FARPROC routine = nullptr;
  framework::LoadProcAddress(&library, kMailUtilityLibrary, &routine, kSyncMailEnabledOrdinal);
  platform::DWORD enabled = 0;
  if (routine) {
    enabled = reinterpret_cast<SyncMailEnabledRoutine>(routine)();
  }
  if (library) {
    platform::FreeLibrary(library);
  }
  return enabled != 0;
}

}  // namespace home
