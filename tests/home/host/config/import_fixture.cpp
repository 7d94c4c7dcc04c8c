/*
 * Opens the settings and defaults keys of a test registry, runs imports on them and reads back
 * what they wrote. Import uses the settings key both as the source of the document and as the
 * target. The reading helpers go through full paths below HKEY_LOCAL_MACHINE instead of the open
 * keys.
 */
#include "tests/home/host/config/import_fixture.h"

#include <array>

#include "home/host/config/config_import.h"
#include "home/host/util/settings_keys.h"
#include "platform/base/com.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"
#include "platform/xml/control.h"

namespace home::testing {
namespace {

std::u16string SettingsPath(std::u16string_view sub_key) {
  std::u16string path = kSettingsKey;
  // An empty sub-key means the settings key itself, so no trailing backslash may be added.
  if (!sub_key.empty()) {
    path += u"\\";
    path += sub_key;
  }
  return path;
}

}  // namespace

void ImportTest::SetUp() {
  DeviceFixture::SetUp();
  // Comes after the device is set up and before the first registry call here, so the keys below
  // are created in a newly opened store.
  platform::CloseRegistryStore();
  // COM has to be running before the XML classes are registered and used.
  ASSERT_TRUE(platform::Succeeded(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED)));
  // Served from the platform's load; the call links the class into this program (E_FAIL: already served).
  static_cast<void>(platform::RegisterXmlClasses());
  ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kSettingsKey, 0, platform::KEY_ALL_ACCESS,
                                     settings_.Put(), nullptr),
            platform::ERROR_SUCCESS);
  ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, kDefaultSettingsKey, 0, platform::KEY_ALL_ACCESS,
                                     defaults_.Put(), nullptr),
            platform::ERROR_SUCCESS);
}

void ImportTest::TearDown() {
  // The keys are closed before the store. Left to the members' destructors, this would happen only
  // after TearDown, with the store already closed.
  settings_.Reset();
  defaults_.Reset();
  platform::CoUninitialize();
  platform::CloseRegistryStore();
  DeviceFixture::TearDown();
}

platform::HRESULT ImportTest::Import(std::u16string_view xml) {
  // A failure to store the document is returned as the result, so a test may see it in place of an
  // import error.
  RETURN_IF_FAILED(platform::RegistrySetString(settings_.Get(), {}, kExtensibilityXmlValue, xml));
  return InitializeFromRegKey(settings_.Get(), kExtensibilityXmlValue, defaults_.Get(), settings_.Get());
}

std::u16string ImportTest::Setting(std::u16string_view sub_key, std::u16string_view name) {
  std::array<char16_t, 2100> text{};
  // Every failed read ends up as "<missing>", not only that of an absent value.
  if (platform::Failed(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, SettingsPath(sub_key), name, text))) {
    return u"<missing>";
  }
  return text.data();
}

platform::DWORD ImportTest::SettingNumber(std::u16string_view sub_key, std::u16string_view name) {
  // A marker that remains when no number is read, so a missing value can't pass for 0.
  platform::DWORD number = 0xDEADBEEF;
  static_cast<void>(platform::RegistryGetDWORD(platform::HKEY_LOCAL_MACHINE, SettingsPath(sub_key), name, &number));
  return number;
}

void ImportTest::SetDefault(std::u16string_view sub_key, std::u16string_view name, std::u16string_view value) {
  std::u16string path = kDefaultSettingsKey;
  if (!sub_key.empty()) {
    path += u"\\";
    path += sub_key;
  }
  // Written by path, so tests can name nested sub-keys such as "Clock\Images" without creating
  // them first.
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, path, name, value), platform::S_OK);
}

}  // namespace home::testing
