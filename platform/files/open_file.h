#pragma once

// The kernel object behind a file handle: an open host file descriptor, its access and its share lease.

#include <memory>

#include <sys/types.h>

#include "platform/base/kernel_object.h"
#include "platform/base/types.h"
#include "platform/files/file_sharing.h"

namespace platform {

// Owns a host file descriptor and closes it.
class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept;
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int Get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

class OpenFile final : public KernelObject {
 public:
  OpenFile(UniqueFd fd, DWORD access, ShareLease lease)
      : fd_(std::move(fd)), access_(access), lease_(std::move(lease)) {}

  int Fd() const { return fd_.Get(); }
  bool CanRead() const;
  bool CanWrite() const;

 private:
  UniqueFd fd_;
  DWORD access_;
  ShareLease lease_;
};

}  // namespace platform
