#include "platform/files/missing_files.h"

#include "platform/base/recent_names.h"
#include "platform/files/control.h"

namespace platform {
namespace {

// Enough to show what a failed start looked for.
constexpr std::size_t kKeptFiles = 16;

RecentNames& Missing() {
  static RecentNames missing(kKeptFiles);
  return missing;
}

RecentNames& Unreadable() {
  static RecentNames unreadable(kKeptFiles);
  return unreadable;
}

}  // namespace

void NoteMissingFile(std::u16string_view device_path) {
  Missing().Note(device_path);
}

void NoteUnreadableFile(std::u16string_view device_path) {
  Unreadable().Note(device_path);
}

std::vector<std::u16string> TakeMissingFiles() {
  return Missing().Take();
}

std::vector<std::u16string> TakeUnreadableFiles() {
  return Unreadable().Take();
}

}  // namespace platform
