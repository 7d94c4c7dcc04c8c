/*
 * Builds the folders that a test's device sees, points the platform at them and deletes them
 * afterwards. SetUp has to run before the helpers that use the folder paths, and a derived fixture
 * with its own SetUp must call this one.
 */
#include "tests/platform/files/device_fixture.h"

#include <fstream>
#include <random>

#include "platform/files/control.h"

namespace platform {

void DeviceFixture::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The random number keeps parallel or repeated runs of one test apart.
  root_ = std::filesystem::temp_directory_path() / (std::string("atrium-files-") + test->test_suite_name() + "-" +
                                                    test->name() + "-" + std::to_string(std::random_device{}()));
  system_ = root_ / "system";
  data_ = root_ / "data";
  outside_ = root_ / "outside";
  for (const auto& folder : {system_, data_, outside_}) {
    std::filesystem::create_directories(folder);
  }
  ASSERT_TRUE(SetDeviceFolders(system_, data_));
  // The temporary folder may itself be reached through a link. Tests compare whole paths, so links
  // are resolved here, which requires the folders to exist already.
  system_ = std::filesystem::canonical(system_);
  data_ = std::filesystem::canonical(data_);
  outside_ = std::filesystem::canonical(outside_);
}

void DeviceFixture::TearDown() {
  std::error_code error;
  // Takes an error code so that a failed clean-up does not throw out of the test.
  std::filesystem::remove_all(root_, error);
}

void DeviceFixture::Put(const std::filesystem::path& folder, std::string_view relative, std::string_view content) {
  const std::filesystem::path file = folder / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string DeviceFixture::Contents(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A missing file reads as empty, the same as a file with no content.
  if (error) {
    return {};
  }
  std::string content(size, '\0');
  std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(content.size()));
  return content;
}

void DeviceFixture::LayBuiltSystemFiles(std::string_view relative) {
  const std::filesystem::path built = std::filesystem::path(ATRIUM_SYSTEM_FOLDER) / relative;
  const std::filesystem::path laid = system_ / relative;
  // The copy does not make missing parents, which a nested file or folder needs.
  std::filesystem::create_directories(laid.parent_path());
  std::error_code error;
  std::filesystem::copy(
      built, laid, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
  ASSERT_FALSE(error) << built << ": " << error.message();
}

}  // namespace platform
