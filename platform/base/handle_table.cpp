#include "platform/base/handle_table.h"

namespace platform {

namespace {

std::atomic<std::uint32_t>& NextId() {
  static std::atomic<std::uint32_t> next{1};
  return next;
}

}  // namespace

std::uint32_t NextHandleId() {
  return NextId().fetch_add(1, std::memory_order_relaxed);
}

bool MoveHandleIdsTo(std::uint32_t first) {
  std::uint32_t current = NextId().load(std::memory_order_relaxed);
  while (current < first) {
    if (NextId().compare_exchange_weak(current, first, std::memory_order_relaxed)) {
      return true;
    }
  }
  return current == first;
}

}  // namespace platform
