#include "platform/base/handle_table.h"

namespace platform {

std::uint32_t NextHandleId() {
  static std::atomic<std::uint32_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace platform
