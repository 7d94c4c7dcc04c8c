// Reading, writing, sizing and positioning an open file.

#include <cerrno>
#include <cstdint>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/last_error.h"
#include "platform/files/file.h"
#include "platform/files/host_error.h"
#include "platform/files/open_file.h"

namespace platform {
namespace {

constexpr int kWordBits = 32;
constexpr std::uint64_t kLowWord = 0xFFFFFFFFu;

std::shared_ptr<OpenFile> FindFile(HANDLE file) {
  auto open_file = FindKernelObjectOf<OpenFile>(file);
  if (!open_file) {
    SetLastError(ERROR_INVALID_HANDLE);
  }
  return open_file;
}

void Report(DWORD* count, std::size_t value) {
  if (count) {
    *count = static_cast<DWORD>(value);
  }
}

bool FitsInDword(std::size_t size) {
  return size <= std::numeric_limits<DWORD>::max();
}

// Repeats the host call until all is done, the file ends (a return of 0) or it fails for good.
template <typename Step>
bool Transfer(std::size_t size, std::size_t* done, Step step) {
  *done = 0;
  while (*done < size) {
    const ssize_t moved = step(*done);
    if (moved < 0 && errno == EINTR) {
      continue;
    }
    if (moved < 0) {
      return false;
    }
    if (moved == 0) {
      break;
    }
    *done += static_cast<std::size_t>(moved);
  }
  return true;
}

int Whence(DWORD method) {
  switch (method) {
    case FILE_BEGIN:
      return SEEK_SET;
    case FILE_CURRENT:
      return SEEK_CUR;
    case FILE_END:
      return SEEK_END;
    default:
      return -1;
  }
}

}  // namespace

bool ReadFile(HANDLE file, std::span<BYTE> buffer, DWORD* bytes_read) {
  Report(bytes_read, 0);
  const auto open_file = FindFile(file);
  if (!open_file) {
    return false;
  }
  if (!open_file->CanRead() || !FitsInDword(buffer.size())) {
    SetLastError(open_file->CanRead() ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
    return false;
  }
  std::size_t done = 0;
  const bool ok = Transfer(buffer.size(), &done, [&](std::size_t offset) {
    return ::read(open_file->Fd(), buffer.data() + offset, buffer.size() - offset);
  });
  Report(bytes_read, done);
  if (!ok) {
    SetLastError(ErrorFromErrno(errno, ERROR_READ_FAULT));
  }
  return ok;
}

bool WriteFile(HANDLE file, std::span<const BYTE> bytes, DWORD* bytes_written) {
  Report(bytes_written, 0);
  const auto open_file = FindFile(file);
  if (!open_file) {
    return false;
  }
  if (!open_file->CanWrite() || !FitsInDword(bytes.size())) {
    SetLastError(open_file->CanWrite() ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
    return false;
  }
  std::size_t done = 0;
  bool ok = Transfer(bytes.size(), &done, [&](std::size_t offset) {
    return ::write(open_file->Fd(), bytes.data() + offset, bytes.size() - offset);
  });
  Report(bytes_written, done);
  if (!ok || done < bytes.size()) {
    SetLastError(ok ? ERROR_DISK_FULL : ErrorFromErrno(errno, ERROR_WRITE_FAULT));
    ok = false;
  }
  return ok;
}

DWORD GetFileSize(HANDLE file, DWORD* size_high) {
  const auto open_file = FindFile(file);
  if (!open_file) {
    return INVALID_FILE_SIZE;
  }
  struct stat info{};
  if (::fstat(open_file->Fd(), &info) != 0) {
    SetLastError(ErrorFromErrno(errno, ERROR_READ_FAULT));
    return INVALID_FILE_SIZE;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size_high) {
    *size_high = static_cast<DWORD>(size >> kWordBits);
  }
  return static_cast<DWORD>(size & kLowWord);
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distance_high, DWORD method) {
  const auto open_file = FindFile(file);
  if (!open_file) {
    return INVALID_SET_FILE_POINTER;
  }
  const int whence = Whence(method);
  if (whence < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  const std::int64_t offset =
      distance_high
          ? static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<DWORD>(*distance_high)) << kWordBits) |
                                      static_cast<DWORD>(distance))
          : std::int64_t{distance};
  const off_t position = ::lseek(open_file->Fd(), static_cast<off_t>(offset), whence);
  if (position < 0) {
    SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : ErrorFromErrno(errno, ERROR_INVALID_PARAMETER));
    return INVALID_SET_FILE_POINTER;
  }
  const auto new_position = static_cast<std::uint64_t>(position);
  if (distance_high) {
    *distance_high = static_cast<LONG>(static_cast<DWORD>(new_position >> kWordBits));
  }
  return static_cast<DWORD>(new_position & kLowWord);
}

}  // namespace platform
