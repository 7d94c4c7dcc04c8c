#pragma once

// Following host folders for the change notifications of change_notification.h. The host reports the
// changes to one queue, which a thread of the platform reads and delivers to the notifications; the
// control face's SettleFileChanges delivers what is queued at once.

#include <filesystem>
#include <memory>
#include <span>

#include "platform/files/change_notification.h"
#include "platform/files/change_records.h"

namespace platform {

class FolderWatch final : public ChangeRecords {
 public:
  FolderWatch(DWORD filter, bool subtree)
      : ChangeRecords((filter & FILE_NOTIFY_CHANGE_CEGETINFO) != 0), filter_(filter), subtree_(subtree) {}

  DWORD Filter() const { return filter_; }
  bool Subtree() const { return subtree_; }

 private:
  const DWORD filter_;
  const bool subtree_;
};

// Follows `folders` (host folders, and the folders below them for a subtree watch) for `watch` until
// UnwatchHostFolders. False (last error set) when the host follows none of them.
bool WatchHostFolders(const std::shared_ptr<FolderWatch>& watch, std::span<const std::filesystem::path> folders);
void UnwatchHostFolders(const FolderWatch& watch);

}  // namespace platform
