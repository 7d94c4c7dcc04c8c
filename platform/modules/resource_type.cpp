#include "platform/modules/resource_type.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr char16_t kCaseDistance = u'a' - u'A';

char16_t UpperAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - kCaseDistance) : c;
}

bool IsNameCharacter(char c) {
  return c > ' ' && c < '\x7F';
}

}  // namespace

ResourceType::ResourceType(std::u16string_view name) : key_(0, std::u16string(name)) {
  std::transform(key_.second.begin(), key_.second.end(), key_.second.begin(), UpperAscii);
}

std::optional<ResourceTypeKey> TypeKeyFromText(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsNameCharacter)) {
    return std::nullopt;
  }
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    WORD number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number == 0) {
      return std::nullopt;
    }
    return ResourceTypeKey(number, std::u16string());
  }
  return ResourceType(std::u16string(text.begin(), text.end())).Key();
}

}  // namespace platform
