#pragma once

// The atomic count behind every reference-counted root. It starts at one, for the creator; any thread may
// change it.

#include <atomic>
#include <cstdint>

namespace platform {

class ReferenceCount {
 public:
  std::uint32_t Increment() { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }
  // The release that reaches 0 sees every write made before the other releases.
  std::uint32_t Decrement() { return count_.fetch_sub(1, std::memory_order_acq_rel) - 1; }
  std::uint32_t Get() const { return count_.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::uint32_t> count_{1};
};

}  // namespace platform
