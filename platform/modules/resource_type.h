#pragma once

// Resource types: a number (RT_BITMAP, RT_RCDATA, ...) or a name ("GIF"). Names match without regard to
// the case of ASCII letters.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/types.h"

namespace platform {

constexpr WORD RT_BITMAP = 2;
constexpr WORD RT_ICON = 3;
constexpr WORD RT_RCDATA = 10;
constexpr WORD RT_GROUP_ICON = 14;

// How a type is compared: {number, ""} or {0, name in upper case}.
using ResourceTypeKey = std::pair<WORD, std::u16string>;

class ResourceType {
 public:
  ResourceType(WORD number) : key_(number, std::u16string()) {}  // NOLINT(google-explicit-constructor)
  ResourceType(std::u16string_view name);                        // NOLINT(google-explicit-constructor)
  ResourceType(const char16_t* name)
      : ResourceType(std::u16string_view(name)) {}  // NOLINT(google-explicit-constructor)

  const ResourceTypeKey& Key() const { return key_; }

 private:
  ResourceTypeKey key_;
};

// The type that a resource module's folder name gives: digits are a number, other printable ASCII a
// name. Nothing for an empty name, the number 0 or anything else.
std::optional<ResourceTypeKey> TypeKeyFromText(std::string_view text);

}  // namespace platform
