#include "platform/feedback/user_signal.h"

#include <atomic>
#include <cstdint>

#include "platform/feedback/control.h"

namespace platform {
namespace {

// The device has no light or motor here: a signal is only counted.
std::atomic<std::uint32_t> signals{0};

}  // namespace

void NotifyUserBriefly() {
  ++signals;
}

std::uint32_t TakeUserSignalCount() {
  return signals.exchange(0);
}

}  // namespace platform
