#pragma once

// A device with a resource module ("\Windows\testres.dll": strings 12 "Twelve" and 100 "Hundred"),
// picture files in the data folder, a screen of kScreenWidth x kScreenHeight, the manual clock and a
// resource manager of the test's own.

#include <string_view>

#include <gtest/gtest.h>

#include "framework/core/resources/resource_manager.h"
#include "tests/platform/files/device_fixture.h"

namespace framework::testing {

constexpr platform::LONG kScreenWidth = 48;
constexpr platform::LONG kScreenHeight = 32;

class ResourcesFixture : public platform::DeviceFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a width x height PNG (see EncodePicture) at the device path "\<name>".
  void PutPicture(std::string_view name, int width, int height, bool alpha);
  // The pixel at (x, y) of a 32-bit section.
  static std::uint32_t PixelAt(platform::HBITMAP bitmap, platform::LONG x, platform::LONG y);
  // Sets or deletes HKCU "Software\Zerizozed\Today" `value`.
  static void SetTodayValue(std::u16string_view value, std::u16string_view text);
  static void DeleteTodayValue(std::u16string_view value);

  CResourceManager manager_;
};

}  // namespace framework::testing
