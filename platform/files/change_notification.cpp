/*
 * Gives out change notifications as kernel handles and reads the records behind them. Opening one
 * resolves the device path to its host folders, has the host monitor watch them for a FolderWatch,
 * and then puts that object behind a handle. The later calls find the object again by its handle;
 * re-arming and reading hold the scheduler's lock, which the records require.
 */
#include "platform/files/change_notification.h"

#include <memory>

#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/device_path.h"
#include "platform/files/device_view.h"
#include "platform/files/host_monitor.h"
#include "platform/threads/scheduler.h"

namespace platform {
namespace {

constexpr DWORD kKnownChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE;

}  // namespace

HANDLE FindFirstChangeNotification(std::u16string_view path, bool watch_subtree, DWORD filter) {
  // FILE_NOTIFY_CHANGE_CEGETINFO is not among the known changes, so a filter of that flag alone is
  // refused.
  if ((filter & kKnownChanges) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const auto normalized = NormalizeDevicePath(path);
  if (!normalized) {
    return INVALID_HANDLE_VALUE;
  }
  const std::vector<std::filesystem::path> folders = DeviceFolderLayers(*normalized);
  auto watch = std::make_shared<FolderWatch>(filter, watch_subtree);
  if (folders.empty() || !WatchHostFolders(watch, folders)) {
    return INVALID_HANDLE_VALUE;
  }
  return AddKernelObject(std::move(watch));
}

bool FindNextChangeNotification(HANDLE notification) {
  const std::shared_ptr<FolderWatch> watch = FindKernelObjectOf<FolderWatch>(notification);
  if (!watch) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  SchedulerLock lock = Scheduler::Instance().Lock();
  watch->Rearm();
  return true;
}

bool FindCloseChangeNotification(HANDLE notification) {
  const std::shared_ptr<FolderWatch> watch = FindKernelObjectOf<FolderWatch>(notification);
  if (!watch) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  // Ends the watching before the handle goes; `watch` keeps the object alive through both steps.
  UnwatchHostFolders(*watch);
  return CloseHandle(notification);
}

bool CeGetFileNotificationInfo(HANDLE notification, DWORD flags, std::span<BYTE> buffer, DWORD* bytes_returned,
                               DWORD* bytes_available) {
  // Looks for the general ChangeRecords, not FolderWatch, so that registry key-change handles are
  // accepted too.
  const std::shared_ptr<ChangeRecords> records = FindKernelObjectOf<ChangeRecords>(notification);
  if (!records || flags != 0) {
    SetLastError(records ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return false;
  }
  SchedulerLock lock = Scheduler::Instance().Lock();
  // Taken before Read, which lowers it, and under the same lock, so both counts describe one
  // state.
  const std::size_t pending = records->PendingBytes();
  if (bytes_available) {
    *bytes_available = static_cast<DWORD>(pending);
  }
  const std::size_t written = buffer.empty() ? 0 : records->Read(buffer);
  if (bytes_returned) {
    *bytes_returned = static_cast<DWORD>(written);
  }
  // Nothing written while bytes were pending means that the first record is larger than the
  // buffer. Both counts have been stored by then, so the caller can learn the size from the failed
  // call.
  if (!buffer.empty() && written == 0 && pending != 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return false;
  }
  return true;
}

}  // namespace platform
