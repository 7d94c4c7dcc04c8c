#pragma once

// Class type ids: the framework identifies a class by HashString of its class name as spelled in its
// declaration ("CControl"), fixed at compile time. A class declares its own and answers IsKindOf for it
// and, through its base, for every base:
//
//   static constexpr TypeId kTypeId = MakeTypeId(u"CLayer");
//   bool IsKindOf(TypeId type) const override { return type == kTypeId || CControl::IsKindOf(type); }

#include <cstdint>
#include <string_view>

#include "framework/core/base/hash_string.h"

namespace framework {

using TypeId = std::uint32_t;

consteval TypeId MakeTypeId(std::u16string_view class_name) {
  return HashString(class_name);
}

}  // namespace framework
