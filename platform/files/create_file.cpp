// Opening and creating files: which host file a handle gets, and when it may have it.

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/last_error.h"
#include "platform/files/device_path.h"
#include "platform/files/device_view.h"
#include "platform/files/file.h"
#include "platform/files/host_error.h"
#include "platform/files/missing_files.h"
#include "platform/files/open_file.h"

namespace platform {
namespace {

constexpr DWORD kKnownAccess = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD kKnownShare = FILE_SHARE_READ | FILE_SHARE_WRITE;
// The owner may write and others may read, less what the process's umask takes away.
constexpr mode_t kNewFileMode = 0644;

bool IsValidRequest(DWORD access, DWORD share_mode, DWORD disposition) {
  if (access == 0 || (access & ~kKnownAccess) != 0 || (share_mode & ~kKnownShare) != 0) {
    return false;
  }
  // Truncating changes the file, so it needs write access; the other dispositions are checked by
  // their range.
  if (disposition == TRUNCATE_EXISTING) {
    return (access & GENERIC_WRITE) != 0;
  }
  return disposition >= CREATE_NEW && disposition <= OPEN_ALWAYS;
}

int OpenFlags(DWORD access) {
  const bool read = (access & GENERIC_READ) != 0;
  const bool write = (access & GENERIC_WRITE) != 0;
  // The three access modes are separate values, not bits to combine. O_CLOEXEC keeps the
  // descriptor out of programs that the process executes.
  return (read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY) | O_CLOEXEC;
}

// The host file that the handle opens, made ready: its folder made in the data folder, a system file that
// is to be changed copied there first. `existing` is what the device has now, if anything.
std::optional<std::filesystem::path> PrepareTarget(std::u16string_view normalized,
                                                   const std::optional<std::filesystem::path>& existing, DWORD access,
                                                   DWORD disposition) {
  const bool keeps_content = disposition == OPEN_EXISTING || disposition == OPEN_ALWAYS;
  // A mere reader gets the file where it lies, which may be the system folder; nothing is made or
  // copied for it.
  if (existing && (access & GENERIC_WRITE) == 0 && keeps_content) {
    return existing;
  }
  const std::u16string_view parent = DeviceParent(normalized);
  if (!IsDeviceFolder(parent)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  if (!MakeDataFolder(parent)) {
    return std::nullopt;
  }
  auto target = ResolveDevicePath(normalized, PathAccess::kWrite);
  // Copies only when the old contents matter and lie elsewhere than the write target. For
  // CREATE_ALWAYS and TRUNCATE_EXISTING the copy would be emptied at once. Without options,
  // copy_file refuses to overwrite a file that is already there.
  if (target && existing && keeps_content && *existing != *target) {
    std::error_code error;
    std::filesystem::copy_file(*existing, *target, error);
    if (error) {
      SetLastError(ErrorFromErrno(error.value(), ERROR_ACCESS_DENIED));
      return std::nullopt;
    }
  }
  return target;
}

// Opens without truncating: emptying waits until the share check has let the handle in.
HANDLE OpenTarget(const std::filesystem::path& target, DWORD access, DWORD share_mode, DWORD disposition) {
  int flags = OpenFlags(access);
  // TRUNCATE_EXISTING gets O_CREAT as well: PrepareTarget does not copy a system file for it, so
  // the data folder may hold no file yet, and an empty new one is the result wanted.
  if (disposition != OPEN_EXISTING) {
    flags |= O_CREAT;
  }
  if (disposition == CREATE_NEW) {
    // Makes the host refuse a file that appeared after CreateFile looked for it.
    flags |= O_EXCL;
  }
  UniqueFd fd(::open(target.c_str(), flags, kNewFileMode));
  if (!fd) {
    SetLastError(ErrorFromErrno(errno, ERROR_ACCESS_DENIED));
    return INVALID_HANDLE_VALUE;
  }
  struct stat info{};
  // The host lets a folder be opened for reading, so the type is checked on the open descriptor.
  if (::fstat(fd.Get(), &info) != 0 || S_ISDIR(info.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  // Sharing is judged by device and inode, so different paths to one host file meet in the same
  // check.
  auto lease = AcquireShareLease(FileIdentity{info.st_dev, info.st_ino}, access, share_mode);
  if (!lease) {
    SetLastError(ERROR_SHARING_VIOLATION);
    return INVALID_HANDLE_VALUE;
  }
  const bool empties = disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING;
  // Must follow the lease: emptying earlier would destroy the contents under another handle even
  // when this open is then refused.
  if (empties && ::ftruncate(fd.Get(), 0) != 0) {
    SetLastError(ErrorFromErrno(errno, ERROR_WRITE_FAULT));
    return INVALID_HANDLE_VALUE;
  }
  // The OpenFile takes over both the descriptor and the lease.
  return AddKernelObject(std::make_shared<OpenFile>(std::move(fd), access, std::move(*lease)));
}

}  // namespace

// Checks the request, looks the file up, and lets PrepareTarget choose the host file before
// OpenTarget opens it. On success the last error still carries news: ERROR_ALREADY_EXISTS or the
// caller's own earlier value.
HANDLE CreateFile(std::u16string_view path, DWORD access, DWORD share_mode, DWORD disposition) {
  if (!IsValidRequest(access, share_mode, disposition)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const auto normalized = NormalizeDevicePath(path);
  if (!normalized) {
    return INVALID_HANDLE_VALUE;
  }
  // Finding out that the file is new is no failure of this call.
  const DWORD caller_error = GetLastError();
  const auto existing = FindOnDevice(*normalized);
  // The last error tells a file that is merely absent from a lookup that failed; only the former
  // may go on to be created.
  if (!existing && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND) {
    return INVALID_HANDLE_VALUE;
  }
  // Comes before the folder check, so CREATE_NEW on an existing folder also reports
  // ERROR_FILE_EXISTS.
  if (existing && disposition == CREATE_NEW) {
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
  }
  if (!existing && (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING)) {
    NoteMissingFile(*normalized);
    return INVALID_HANDLE_VALUE;  // FindOnDevice said which of file or folder is missing
  }
  std::error_code error;
  if (existing && std::filesystem::is_directory(*existing, error)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  const auto target = PrepareTarget(*normalized, existing, access, disposition);
  if (!target) {
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE file = OpenTarget(*target, access, share_mode, disposition);
  if (file != INVALID_HANDLE_VALUE) {
    // CREATE_ALWAYS over an existing file returns a valid handle with ERROR_ALREADY_EXISTS set;
    // OPEN_EXISTING on the same file restores the error saved before the lookup.
    const bool reports_existing = existing && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS);
    SetLastError(reports_existing ? ERROR_ALREADY_EXISTS : caller_error);
  }
  return file;
}

}  // namespace platform
