#include "platform/base/handle_ids.h"

namespace platform {

HandleIdRange::HandleIdRange(std::uint32_t first, std::uint32_t count) : first_(first), count_(count), next_(first) {}

std::uint32_t HandleIdRange::Take() {
  std::lock_guard lock(mutex_);
  for (std::uint32_t tried = 0; tried < count_; ++tried) {
    const std::uint32_t id = next_;
    next_ = next_ - first_ + 1 == count_ ? first_ : next_ + 1;
    if (live_.insert(id).second) {
      return id;
    }
  }
  return 0;
}

void HandleIdRange::Give(std::uint32_t id) {
  std::lock_guard lock(mutex_);
  live_.erase(id);
}

bool HandleIdRange::MoveTo(std::uint32_t first, std::uint32_t count) {
  std::lock_guard lock(mutex_);
  if (first <= first_) {
    return false;
  }
  first_ = first;
  count_ = count;
  next_ = first;
  return true;
}

HandleIdRange& TheHandleIds() {
  static HandleIdRange& ids = *new HandleIdRange(1, (std::uint32_t{1} << kHandleIdBits) - 1);
  return ids;
}

}  // namespace platform
