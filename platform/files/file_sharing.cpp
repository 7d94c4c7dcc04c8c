#include "platform/files/file_sharing.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/files/file.h"

namespace platform {
namespace {

struct Entry {
  unsigned long long id;
  FileIdentity file;
  DWORD access;
  DWORD share_mode;
};

struct SharingTable {
  std::mutex mutex;
  std::vector<Entry> entries;
  unsigned long long next_id = 1;
};

SharingTable& TheSharingTable() {
  static SharingTable table;
  return table;
}

// Whether what `doing` does is allowed by `allowing`'s share mode.
bool Allows(DWORD allowing_share_mode, DWORD doing_access) {
  return ((doing_access & GENERIC_READ) == 0 || (allowing_share_mode & FILE_SHARE_READ) != 0) &&
         ((doing_access & GENERIC_WRITE) == 0 || (allowing_share_mode & FILE_SHARE_WRITE) != 0);
}

void Release(unsigned long long id) {
  if (id == 0) {
    return;
  }
  SharingTable& table = TheSharingTable();
  std::lock_guard lock(table.mutex);
  std::erase_if(table.entries, [id](const Entry& entry) { return entry.id == id; });
}

}  // namespace

ShareLease::ShareLease(ShareLease&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

ShareLease& ShareLease::operator=(ShareLease&& other) noexcept {
  if (this != &other) {
    Release(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

ShareLease::~ShareLease() {
  Release(id_);
}

std::optional<ShareLease> AcquireShareLease(FileIdentity file, DWORD access, DWORD share_mode) {
  SharingTable& table = TheSharingTable();
  std::lock_guard lock(table.mutex);
  const bool clashes = std::any_of(table.entries.begin(), table.entries.end(), [&](const Entry& open) {
    return open.file == file && (!Allows(open.share_mode, access) || !Allows(share_mode, open.access));
  });
  if (clashes) {
    return std::nullopt;
  }
  const unsigned long long id = table.next_id++;
  table.entries.push_back(Entry{id, file, access, share_mode});
  return ShareLease(id);
}

}  // namespace platform
