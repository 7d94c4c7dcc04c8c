#pragma once

// Who has which file open, so that a new handle whose access or share mode clashes with an open one is
// refused. Files are told apart by their host identity (device and inode), so that two spellings or a link
// of one file are the same file.

#include <optional>

#include <sys/types.h>

#include "platform/base/types.h"

namespace platform {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// One open handle's entry; leaving it (destruction) frees the file for clashing opens.
class ShareLease {
 public:
  ShareLease() = default;
  ShareLease(ShareLease&& other) noexcept;
  ShareLease& operator=(ShareLease&& other) noexcept;
  ShareLease(const ShareLease&) = delete;
  ShareLease& operator=(const ShareLease&) = delete;
  ~ShareLease();

 private:
  friend std::optional<ShareLease> AcquireShareLease(FileIdentity, DWORD, DWORD);
  explicit ShareLease(unsigned long long id) : id_(id) {}
  unsigned long long id_ = 0;
};

// An entry for a new handle with `access` and `share_mode` on `file`, or nothing when an open handle
// refuses that access or does something the new share mode refuses. Any thread.
std::optional<ShareLease> AcquireShareLease(FileIdentity file, DWORD access, DWORD share_mode);

}  // namespace platform
