#include "platform/files/missing_files.h"

#include <deque>
#include <mutex>

#include "platform/files/control.h"

namespace platform {
namespace {

// Enough to show what a failed start looked for, and bounded however long the device runs.
constexpr std::size_t kKeptMissingFiles = 16;

struct MissingFiles {
  std::mutex lock;
  std::deque<std::u16string> paths;
};

MissingFiles& Missing() {
  static MissingFiles missing;
  return missing;
}

}  // namespace

void NoteMissingFile(std::u16string_view device_path) {
  MissingFiles& missing = Missing();
  const std::lock_guard lock(missing.lock);
  if (missing.paths.size() == kKeptMissingFiles) {
    missing.paths.pop_front();
  }
  missing.paths.emplace_back(device_path);
}

std::vector<std::u16string> TakeMissingFiles() {
  MissingFiles& missing = Missing();
  const std::lock_guard lock(missing.lock);
  std::vector<std::u16string> paths(missing.paths.begin(), missing.paths.end());
  missing.paths.clear();
  return paths;
}

}  // namespace platform
