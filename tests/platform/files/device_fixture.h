#pragma once

// A fresh system folder and data folder under a temporary root, set as the device's for one test.

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace platform {

class DeviceFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `content` to the host file at `relative` below `folder`, making its folders.
  static void Put(const std::filesystem::path& folder, std::string_view relative, std::string_view content);
  static std::string Contents(const std::filesystem::path& file);
  // Copies the file or folder at `relative` of the system folder that the build laid (all of it when
  // empty) below this test's system folder. Copies, not links: the device's paths refuse links that
  // lead out of its folders. The test program must depend on what it copies (atrium_system_folder).
  void LayBuiltSystemFiles(std::string_view relative = {});

  std::filesystem::path root_;
  std::filesystem::path system_;
  std::filesystem::path data_;
  std::filesystem::path outside_;
};

}  // namespace platform
