#pragma once

// A fresh device and registry with COM initialised, the keys an import reads and writes open, and helpers
// that run an import of a document and read what it wrote.

#include <string>
#include <string_view>

#include "framework/core/element/registry_utilities.h"
#include "platform/base/hresult.h"
#include "tests/platform/files/device_fixture.h"

namespace home::testing {

class ImportTest : public platform::DeviceFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stores `xml` as "ExtensibilityXML" in the settings key and imports it.
  platform::HRESULT Import(std::u16string_view xml);
  // The string value at `sub_key` (below the settings key) or "<missing>".
  static std::u16string Setting(std::u16string_view sub_key, std::u16string_view name);
  static platform::DWORD SettingNumber(std::u16string_view sub_key, std::u16string_view name);
  static void SetDefault(std::u16string_view sub_key, std::u16string_view name, std::u16string_view value);

  framework::ScopedRegistryKey settings_;
  framework::ScopedRegistryKey defaults_;
};

}  // namespace home::testing
