// Imports each input as the configuration text of the settings key: the bytes become the registry value
// as they stand (no terminator is added), so any length and any code units reach the import. Any input
// must end in a result, a failure for a hostile one, without a fault the sanitizer sees.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include <unistd.h>

#include "framework/core/element/registry_utilities.h"
#include "home/host/config/config_import.h"
#include "home/host/util/settings_keys.h"
#include "platform/base/com.h"
#include "platform/files/control.h"
#include "platform/registry/control.h"
#include "platform/xml/control.h"

namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root;
  return root;
}

void RemoveRoot() {
  std::error_code error;
  std::filesystem::remove_all(Root(), error);
}

platform::HKEY CreateKey(std::u16string_view path) {
  platform::HKEY key;
  if (platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, path, 0, platform::KEY_ALL_ACCESS, &key, nullptr) !=
      platform::ERROR_SUCCESS) {
    std::abort();
  }
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Root() = std::filesystem::temp_directory_path() / ("atrium-config-fuzz-" + std::to_string(getpid()));
  const std::filesystem::path system = Root() / "system";
  const std::filesystem::path data = Root() / "data";
  std::filesystem::create_directories(system / "windows");
  std::filesystem::create_directories(data);
  if (!platform::SetDeviceFolders(system, data) ||
      platform::Failed(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED))) {
    std::abort();
  }
  static_cast<void>(platform::RegisterXmlClasses());
  std::atexit(RemoveRoot);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Each input starts from an empty registry with one default value and one default key.
  platform::CloseRegistryStore();
  const platform::HKEY settings = CreateKey(home::kSettingsKey);
  const platform::HKEY defaults = CreateKey(home::kDefaultSettingsKey);
  const platform::HKEY images = CreateKey(u"Security\\Plaza\\DefaultSettings\\CClock\\Images");
  static_cast<void>(platform::RegSetValueEx(
      images, u"pzClock_alarm", platform::REG_SZ,
      std::span<const platform::BYTE>(reinterpret_cast<const platform::BYTE*>(u"1"), sizeof(u"1"))));
  if (platform::RegSetValueEx(settings, home::kExtensibilityXmlValue, platform::REG_SZ, {data, size}) ==
      platform::ERROR_SUCCESS) {
    static_cast<void>(home::InitializeFromRegKey(settings, home::kExtensibilityXmlValue, defaults, settings));
  }
  platform::RegCloseKey(images);
  platform::RegCloseKey(defaults);
  platform::RegCloseKey(settings);
  return 0;
}
