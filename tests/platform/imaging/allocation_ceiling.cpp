/*
 * Reads the process's current data size, sets the soft RLIMIT_DATA to that plus the headroom, and
 * puts the saved limits back on destruction.
 */
#include "tests/platform/imaging/allocation_ceiling.h"

#include <fstream>
#include <optional>
#include <string>

namespace platform {
namespace {

constexpr std::size_t kBytesPerKibibyte = 1024;

// The process's private writable mappings, which the data limit counts (heap, large blocks, and the
// sanitizers' shadow).
std::optional<std::size_t> DataBytes() {
  std::ifstream status("/proc/self/status");
  std::string label;
  while (status >> label) {
    if (label == "VmData:") {
      std::size_t kibibytes = 0;
      if (status >> kibibytes) {
        return kibibytes * kBytesPerKibibyte;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

AllocationCeiling::AllocationCeiling(std::size_t headroom) {
  const auto data = DataBytes();
  // On either failure active_ stays false and the destructor touches nothing.
  if (!data || getrlimit(RLIMIT_DATA, &previous_) != 0) {
    return;
  }
  rlimit lowered = previous_;
  // With 100 MiB in use and 64 MiB of headroom the limit becomes 164 MiB.
  lowered.rlim_cur = static_cast<rlim_t>(*data + headroom);
  // setrlimit refuses a soft limit above the hard one, so the headroom may shrink here.
  if (previous_.rlim_max != RLIM_INFINITY && lowered.rlim_cur > previous_.rlim_max) {
    lowered.rlim_cur = previous_.rlim_max;
  }
  active_ = setrlimit(RLIMIT_DATA, &lowered) == 0;
}

AllocationCeiling::~AllocationCeiling() {
  if (active_) {
    setrlimit(RLIMIT_DATA, &previous_);
  }
}

}  // namespace platform
