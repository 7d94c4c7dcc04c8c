#pragma once

// The last few names noted, for telling a user what went wrong: bounded however long the process runs.
// Any thread.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class RecentNames {
 public:
  explicit RecentNames(std::size_t capacity) : capacity_(capacity) {}

  // Forgets the oldest name when full.
  void Note(std::u16string_view name);
  // The names noted since the last call, oldest first; forgets them.
  std::vector<std::u16string> Take();

 private:
  std::mutex lock_;
  std::deque<std::u16string> names_;
  const std::size_t capacity_;
};

}  // namespace platform
