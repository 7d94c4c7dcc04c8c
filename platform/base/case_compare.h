#pragma once

// Comparison of UTF-16 texts that ignores case, by each character's simple lower-case form and then its
// code point; the same in every locale. Surrogate pairs compare as the characters they encode. For
// comparisons by a locale's rules, the locale service has its own.

#include <string_view>

namespace platform {

// Negative when `a` sorts before `b`, positive after, 0 when they differ only in case. A shorter text that
// is a prefix of the longer one sorts first. To compare at most n characters, pass views of n.
int CompareNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace platform
