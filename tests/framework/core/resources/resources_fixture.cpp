/*
 * Prepares the device, screen and registry that the resource tests share, and gives them helpers
 * to write pictures, read pixels and change the Today values. SetUp builds on the folders of
 * DeviceFixture, and TearDown stops the resource manager before that device goes away.
 */
#include "tests/framework/core/resources/resources_fixture.h"

#include <filesystem>
#include <string>

#include "platform/clock/control.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/control.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell.h"
#include "tests/platform/imaging/picture_fixtures.h"

namespace framework::testing {

void ResourcesFixture::SetUp() {
  DeviceFixture::SetUp();
  platform::SelectManualClock();
  ASSERT_TRUE(platform::SetScreenSize(kScreenWidth, kScreenHeight));
  std::filesystem::create_directories(system_ / "Windows");
  // copy_file reports an error if the target exists, so the system folder has to be new for each
  // test.
  std::filesystem::copy_file(TEST_RESOURCE_MODULE, system_ / "Windows" / "testres.dll");
  // Tests start without these two values and set them when needed.
  DeleteTodayValue(u"Wall");
  DeleteTodayValue(u"Skin");
}

void ResourcesFixture::TearDown() {
  // gtest destroys the fixture, and manager_ with it, only after TearDown. The explicit call makes
  // the manager let go while the device still exists.
  manager_.Shutdown();
  DeviceFixture::TearDown();
}

void ResourcesFixture::PutPicture(std::string_view name, int width, int height, bool alpha) {
  const std::vector<platform::BYTE> bytes = platform::EncodePicture("png", width, height, alpha);
  // Built from a range, because PNG data contains zero bytes that would end a C string early.
  Put(data_, name, std::string(bytes.begin(), bytes.end()));
}

std::uint32_t ResourcesFixture::PixelAt(platform::HBITMAP bitmap, platform::LONG x, platform::LONG y) {
  platform::BITMAP description;
  EXPECT_NE(platform::GetObject(bitmap, &description), 0);
  EXPECT_EQ(description.bmBitsPixel, 32);
  // Rows are found by the stride in bytes: at 48 pixels of 4 bytes it is 192, so row 2 starts at
  // byte 384. Neither x nor y is checked against the bitmap's size.
  const auto* row =
      static_cast<const std::uint8_t*>(description.bmBits) + static_cast<std::ptrdiff_t>(y) * description.bmWidthBytes;
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

void ResourcesFixture::SetTodayValue(std::u16string_view value, std::u16string_view text) {
  // A failed ASSERT leaves only this helper; the calling test continues.
  ASSERT_TRUE(
      platform::Succeeded(platform::RegistrySetString(platform::HKEY_CURRENT_USER, platform::kTodayKey, value, text)));
}

void ResourcesFixture::DeleteTodayValue(std::u16string_view value) {
  platform::HKEY key;
  // A missing key is no error, and the result of the deletion is ignored, so SetUp can call this
  // when there is nothing to delete.
  if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, platform::kTodayKey, platform::KEY_ALL_ACCESS, &key) ==
      platform::ERROR_SUCCESS) {
    platform::RegDeleteValue(key, value);
    platform::RegCloseKey(key);
  }
}

}  // namespace framework::testing
