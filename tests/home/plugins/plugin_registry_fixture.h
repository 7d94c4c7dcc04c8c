#pragma once

// A fresh device and an empty registry for each test of the plug-in base, with helpers to write the
// values plug-ins read.

#include <string_view>

#include "home/host/util/registry_key.h"
#include "platform/base/ref_ptr.h"
#include "platform/registry/control.h"
#include "platform/registry/registry.h"
#include "tests/platform/files/device_fixture.h"

namespace home::testing {

class PluginRegistryTest : public platform::DeviceFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void SetString(std::u16string_view key, std::u16string_view name, std::u16string_view value);
  static void SetDword(std::u16string_view key, std::u16string_view name, platform::DWORD value);
  // Bytes stored as they stand, with no terminator.
  static void SetRaw(std::u16string_view key, std::u16string_view name, platform::DWORD type, std::u16string_view data);
  // An open key object on HKLM `key`.
  static platform::RefPtr<CRegistryKey> OpenKey(std::u16string_view key);
};

}  // namespace home::testing
