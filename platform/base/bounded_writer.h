#pragma once

// Writes characters into a fixed destination and remembers whether anything had to be left out. Shared by
// the bounded copy and the formatters. The destination must have room for at least the terminator.

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/base/hresult.h"

namespace platform {

class BoundedWriter {
 public:
  explicit BoundedWriter(std::span<char16_t> destination) : destination_(destination) {}

  void Put(char16_t c) {
    if (written_ + 1 < destination_.size()) {
      destination_[written_++] = c;
    } else {
      truncated_ = true;
    }
  }
  // Both stop at the first character that does not fit, so a huge count costs nothing.
  void Put(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size() && !truncated_; ++i) {
      Put(text[i]);
    }
  }
  void Repeat(char16_t c, std::size_t count) {
    for (std::size_t i = 0; i < count && !truncated_; ++i) {
      Put(c);
    }
  }

  std::size_t Written() const { return written_; }

  // Terminates what was written; S_OK, or the insufficient-buffer failure with the last error set.
  HRESULT Finish();

 private:
  std::span<char16_t> destination_;
  std::size_t written_ = 0;
  bool truncated_ = false;
};

// Checks a destination's size before writing: the insufficient-buffer failure for no room at all, the
// invalid-parameter failure beyond the longest string. Sets the last error on failure.
HRESULT CheckDestination(std::span<char16_t> destination);

}  // namespace platform
