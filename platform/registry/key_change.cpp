/*
 * Makes a KeyWatch known in two places: to the WatchList, and as a kernel object under the handle
 * the caller waits on. Closing therefore has two steps as well. Re-arming and closing look the
 * handle up as a KeyWatch first, which turns away handles of other kinds.
 */
#include "platform/registry/key_change.h"

#include <memory>
#include <string>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/change_notification.h"
#include "platform/registry/watch_list.h"
#include "platform/threads/scheduler.h"

namespace platform {

using registry::KeyWatch;
using registry::WatchList;

HANDLE CeFindFirstRegChange(HKEY key, bool watch_subtree, DWORD filter) {
  if ((filter & REG_NOTIFY_CHANGE_LAST_SET) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::size_t root = 0;
  std::u16string key_path;
  // The watch is placed by root index and key path, not by the caller's HKEY; the empty path
  // stands for `key` itself.
  if (const DWORD found = registry::WatchedKey(key, {}, &root, &key_path); found != ERROR_SUCCESS) {
    SetLastError(found);
    return INVALID_HANDLE_VALUE;
  }
  const bool keeps_details = (filter & FILE_NOTIFY_CHANGE_CEGETINFO) != 0;
  auto watch = std::make_shared<KeyWatch>(keeps_details, root, std::move(key_path), watch_subtree);
  // Listed before the handle exists, so the watch is in place by the time the caller can use it.
  WatchList::Instance().AddKeyWatch(watch);
  return AddKernelObject(std::move(watch));
}

bool CeFindNextRegChange(HANDLE change) {
  const std::shared_ptr<KeyWatch> watch = FindKernelObjectOf<KeyWatch>(change);
  if (!watch) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  SchedulerLock lock = Scheduler::Instance().Lock();
  watch->Rearm();
  return true;
}

bool CeFindCloseRegChange(HANDLE change) {
  const std::shared_ptr<KeyWatch> watch = FindKernelObjectOf<KeyWatch>(change);
  if (!watch) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  // `watch` holds a reference, so the object outlives both its removal from the list and the
  // closing of its handle.
  WatchList::Instance().RemoveKeyWatch(*watch);
  return CloseHandle(change);
}

}  // namespace platform
