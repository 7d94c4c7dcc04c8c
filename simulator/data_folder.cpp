#include "simulator/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/hresult.h"
#include "platform/files/control.h"
#include "platform/messaging/control.h"
#include "platform/pim/control.h"
#include "platform/registry/control.h"
#include "simulator/error_text.h"

namespace simulator {
namespace {

constexpr char kLockFile[] = ".lock";
constexpr char kSetUpMark[] = ".set-up";
constexpr char kTemporaryPattern[] = "atrium-sim-XXXXXX";
constexpr int kLockFileMode = 0600;

}  // namespace

std::filesystem::path ProgramFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::filesystem::path SystemFolder() {
  return ProgramFolder().parent_path() / "device" / "system";
}

std::filesystem::path DataFolder::DefaultFolder() {
  // The environment is read once at start-up, before any thread runs.
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {  // NOLINT(concurrency-mt-unsafe)
    return std::filesystem::path(data_home) / "atrium-sim";
  }
  const char* home = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe)
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "atrium-sim";
}

std::optional<DataFolder> DataFolder::Temporary(std::string* failure) {
  std::string pattern = (std::filesystem::temp_directory_path() / kTemporaryPattern).string();
  if (!mkdtemp(pattern.data())) {
    *failure = "cannot make a temporary folder: " + std::string(std::strerror(errno));  // NOLINT(concurrency-mt-unsafe)
    return std::nullopt;
  }
  return Open(pattern, true, failure);
}

std::optional<DataFolder> DataFolder::At(const std::filesystem::path& folder, std::string* failure) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    *failure = "cannot make " + folder.string() + ": " + error.message();
    return std::nullopt;
  }
  return Open(folder, false, failure);
}

std::optional<DataFolder> DataFolder::Open(const std::filesystem::path& folder, bool temporary, std::string* failure) {
  const int lock = ::open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    *failure = lock < 0
                   ? "cannot lock " + folder.string() + ": " + std::strerror(errno)  // NOLINT(concurrency-mt-unsafe)
                   : "another simulator runs on " + folder.string();
    if (lock >= 0) {
      ::close(lock);
    }
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::create_directories(folder / "files", error);
  const bool fresh = !std::filesystem::exists(folder / kSetUpMark);
  return DataFolder(std::filesystem::canonical(folder), lock, temporary, fresh);
}

DataFolder::DataFolder(std::filesystem::path root, int lock, bool temporary, bool fresh)
    : root_(std::move(root)), lock_(lock), temporary_(temporary), fresh_(fresh) {}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : root_(std::move(other.root_)),
      lock_(std::exchange(other.lock_, -1)),
      temporary_(std::exchange(other.temporary_, false)),
      fresh_(other.fresh_) {}

DataFolder::~DataFolder() {
  if (lock_ >= 0) {
    ::close(lock_);
  }
  if (temporary_) {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
}

void DataFolder::MarkSetUp() const {
  std::ofstream(root_ / kSetUpMark).put('\n');
}

bool OpenPhoneStores(const DataFolder& data, const std::filesystem::path& system, std::string* failure) {
  if (!platform::SetDeviceFolders(system, data.Files())) {
    *failure = "cannot lay the device's folders over " + system.string() + " and " + data.Files().string();
    return false;
  }
  if (const platform::LONG result = platform::OpenRegistryStore(data.Root()); result != platform::ERROR_SUCCESS) {
    *failure = "the registry in " + data.Root().string() +
               " cannot be kept: " + ErrorText(static_cast<platform::DWORD>(result));
    return false;
  }
  // The message, contact, calendar and call stores share the registry's database.
  if (platform::Failed(platform::OpenMessageStores(data.Root())) ||
      platform::Failed(platform::OpenPimStore(data.Root()))) {
    *failure = "the message and contact stores in " + data.Root().string() + " cannot be kept";
    return false;
  }
  return true;
}

}  // namespace simulator
