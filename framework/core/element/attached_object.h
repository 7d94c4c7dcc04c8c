#pragma once

// Objects and numbers that other parts of the framework attach to a control (data binding marks the
// controls it fills). An entry is keyed by the identity of a process-wide property constant, not by its
// name: set and remove with the same constant.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/core/base/component.h"
#include "framework/core/base/hash_map.h"
#include "platform/base/ref_ptr.h"

namespace framework {

struct AttachedProperty {
  std::u16string_view name;
};

// An object (the entry holds a reference) or an integer.
struct AttachedValue {
  enum class Kind : std::uint32_t {
    kObject = 1,
    kInteger = 2,
  };
  Kind kind = Kind::kInteger;
  platform::RefPtr<CComponent> object;
  std::intptr_t integer = 0;
};

struct AttachedPropertyKeyTraits {
  static std::uint32_t Hash(const AttachedProperty* key) {
    return static_cast<std::uint32_t>(std::hash<const AttachedProperty*>{}(key));
  }
  static bool Equal(const AttachedProperty* a, const AttachedProperty* b) { return a == b; }
};

using AttachedObjectMap = CHashMap<const AttachedProperty*, AttachedValue, AttachedPropertyKeyTraits>;

}  // namespace framework
