#include "framework/core/base/hash_string.h"

#include <cstddef>

#include "platform/base/bounded_string.h"

namespace framework {

std::uint32_t HashString(const char16_t* text) {
  std::size_t length = 0;
  if (platform::Failed(platform::StringCchLength(text, platform::kMaxStringCch, &length))) {
    return 0;
  }
  return HashString(std::u16string_view(text, length));
}

}  // namespace framework
