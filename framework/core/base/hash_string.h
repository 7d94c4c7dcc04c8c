#pragma once

// The 31-bit hash by which the framework names classes, elements, events and attributes, so that lookups
// compare integers. It is djb2 over UTF-16 code units: start at 5381, then h = h * 33 + unit for every
// unit in order (wrapping at 32 bits), and keep the low 31 bits. Names are therefore case-sensitive.

#include <cstdint>
#include <string_view>

namespace framework {

constexpr std::uint32_t kHashStringSeed = 5381;
constexpr std::uint32_t kHashStringMultiplier = 33;
constexpr std::uint32_t kHashStringMask = 0x7FFFFFFF;

constexpr std::uint32_t HashString(std::u16string_view text) {
  std::uint32_t hash = kHashStringSeed;
  for (const char16_t unit : text) {
    hash = hash * kHashStringMultiplier + unit;
  }
  return hash & kHashStringMask;
}

// The hash of a terminated text; 0 for null or for a text without a terminator within the platform's
// longest string.
std::uint32_t HashString(const char16_t* text);

}  // namespace framework
