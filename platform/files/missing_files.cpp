#include "platform/files/missing_files.h"

#include "platform/base/recent_names.h"
#include "platform/files/control.h"
#include "platform/files/device_path.h"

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

// Normalised only here, on the failure path: a caller need not normalise what it may never note.
std::u16string Normalized(std::u16string_view device_path) {
  return NormalizeDevicePath(device_path).value_or(std::u16string(device_path));
}

}  // namespace

void NoteMissingFile(std::u16string_view device_path) {
  Missing().Note(Normalized(device_path));
}

void NoteUnreadableFile(std::u16string_view device_path) {
  Unreadable().Note(Normalized(device_path));
}

std::vector<std::u16string> TakeMissingFiles() {
  return Missing().Take();
}

std::vector<std::u16string> TakeUnreadableFiles() {
  return Unreadable().Take();
}

}  // namespace platform
