#pragma once

// Caps how much more memory the process may map while the ceiling lives, so that a test can show that
// nothing large was allocated: a larger allocation fails, or under a sanitizer ends the test. For one
// thread's test at a time; the old limit comes back when the ceiling goes.

#include <cstddef>

#include <sys/resource.h>

namespace platform {

class AllocationCeiling {
 public:
  explicit AllocationCeiling(std::size_t headroom);
  ~AllocationCeiling();
  AllocationCeiling(const AllocationCeiling&) = delete;
  AllocationCeiling& operator=(const AllocationCeiling&) = delete;

  // Whether the limit was lowered (it cannot be when the data size cannot be read).
  bool Active() const { return active_; }

 private:
  rlimit previous_{};
  bool active_ = false;
};

}  // namespace platform
