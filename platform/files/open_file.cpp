/*
 * Hands a host descriptor from holder to holder so that exactly one closes it, and tests an open
 * file's access bits.
 */
#include "platform/files/open_file.h"

#include <utility>

#include <unistd.h>

#include "platform/files/file.h"

namespace platform {

UniqueFd::UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    // The source drops to -1, so its destructor closes nothing.
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

UniqueFd::~UniqueFd() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool OpenFile::CanRead() const {
  return (access_ & GENERIC_READ) != 0;
}

bool OpenFile::CanWrite() const {
  return (access_ & GENERIC_WRITE) != 0;
}

}  // namespace platform
