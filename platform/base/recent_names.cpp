/*
 * Queues names under a lock, dropping the oldest at capacity: with room for 3, noting a, b, c, d
 * leaves b, c, d.
 */
#include "platform/base/recent_names.h"

namespace platform {

void RecentNames::Note(std::u16string_view name) {
  const std::lock_guard lock(lock_);
  if (names_.size() == capacity_) {
    names_.pop_front();
  }
  names_.emplace_back(name);
}

std::vector<std::u16string> RecentNames::Take() {
  const std::lock_guard lock(lock_);
  std::vector<std::u16string> taken(names_.begin(), names_.end());
  names_.clear();
  return taken;
}

}  // namespace platform
