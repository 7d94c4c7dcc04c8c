/*
 * Closes the registry store on both sides of every test, after the device is set up and before it
 * is torn down, so that no test goes on with a store another one left open. The helpers write and
 * open keys under HKEY_LOCAL_MACHINE alone and report a failed registry call as a test failure.
 */
#include "tests/home/plugins/plugin_registry_fixture.h"

#include <gtest/gtest.h>

#include "platform/registry/control.h"
#include "platform/registry/registry_helpers.h"

namespace home::testing {

void PluginRegistryTest::SetUp() {
  DeviceFixture::SetUp();
  platform::CloseRegistryStore();
}

void PluginRegistryTest::TearDown() {
  platform::CloseRegistryStore();
  DeviceFixture::TearDown();
}

void PluginRegistryTest::SetString(std::u16string_view key, std::u16string_view name, std::u16string_view value) {
  ASSERT_EQ(platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, key, name, value), platform::S_OK);
}

void PluginRegistryTest::SetDword(std::u16string_view key, std::u16string_view name, platform::DWORD value) {
  ASSERT_EQ(platform::RegistrySetDWORD(platform::HKEY_LOCAL_MACHINE, key, name, value), platform::S_OK);
}

// Goes below the string helper to choose the value type and the exact byte count: u"abc" is stored
// as 3 * 2 = 6 bytes.
void PluginRegistryTest::SetRaw(std::u16string_view key, std::u16string_view name, platform::DWORD type,
                                std::u16string_view data) {
  platform::HKEY handle;
  ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_LOCAL_MACHINE, key, 0, platform::KEY_ALL_ACCESS, &handle, nullptr),
            platform::ERROR_SUCCESS);
  const auto* bytes = reinterpret_cast<const platform::BYTE*>(data.data());
  // EXPECT rather than ASSERT, so that a failed write still reaches the close below.
  EXPECT_EQ(platform::RegSetValueEx(handle, name, type, {bytes, data.size() * sizeof(char16_t)}),
            platform::ERROR_SUCCESS);
  platform::RegCloseKey(handle);
}

platform::RefPtr<CRegistryKey> PluginRegistryTest::OpenKey(std::u16string_view key) {
  platform::RefPtr<CRegistryKey> opened = CRegistryKey::Create();
  // ASSERT needs a void function, so a failed open is only recorded and the caller still gets the
  // key object.
  EXPECT_EQ(opened->Open(platform::HKEY_LOCAL_MACHINE, key), platform::S_OK);
  return opened;
}

}  // namespace home::testing
