#include "platform/files/missing_files.h"

#include <deque>
#include <mutex>

#include "platform/files/control.h"

namespace platform {
namespace {

// Enough to show what a failed start looked for, and bounded however long the device runs.
constexpr std::size_t kKeptMissingFiles = 16;

struct NotedFiles {
  std::mutex lock;
  std::deque<std::u16string> missing;
  std::deque<std::u16string> unreadable;
};

NotedFiles& Noted() {
  static NotedFiles noted;
  return noted;
}

void Note(std::deque<std::u16string>& paths, std::u16string_view device_path) {
  const std::lock_guard lock(Noted().lock);
  if (paths.size() == kKeptMissingFiles) {
    paths.pop_front();
  }
  paths.emplace_back(device_path);
}

std::vector<std::u16string> Take(std::deque<std::u16string>& paths) {
  const std::lock_guard lock(Noted().lock);
  std::vector<std::u16string> taken(paths.begin(), paths.end());
  paths.clear();
  return taken;
}

}  // namespace

void NoteMissingFile(std::u16string_view device_path) {
  Note(Noted().missing, device_path);
}

void NoteUnreadableFile(std::u16string_view device_path) {
  Note(Noted().unreadable, device_path);
}

std::vector<std::u16string> TakeMissingFiles() {
  return Take(Noted().missing);
}

std::vector<std::u16string> TakeUnreadableFiles() {
  return Take(Noted().unreadable);
}

}  // namespace platform
