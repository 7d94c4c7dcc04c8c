/*
 * Compares two UTF-16 texts one code point at a time, lower-casing each through GLib and stopping
 * at the first difference. Each text has its own position, because a code point takes one unit or
 * two. When one text runs out first, it sorts before the other.
 */
#include "platform/base/case_compare.h"

#include <glib.h>

namespace platform {
namespace {

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kLowSurrogateLast = 0xDFFF;
constexpr char32_t kSupplementaryFirst = 0x10000;
constexpr unsigned kSurrogateShift = 10;

// The code point at `position`, moving past it; a lone surrogate stands for itself.
char32_t NextCodePoint(std::u16string_view text, std::size_t& position) {
  const char32_t unit = text[position++];
  // The size check keeps a high surrogate at the very end from reading past the text.
  if (unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst && position < text.size()) {
    const char32_t low = text[position];
    if (low >= kLowSurrogateFirst && low <= kLowSurrogateLast) {
      ++position;
      // For example, 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      return kSupplementaryFirst + ((unit - kHighSurrogateFirst) << kSurrogateShift) + (low - kLowSurrogateFirst);
    }
  }
  return unit;
}

char32_t Folded(char32_t c) {
  return static_cast<char32_t>(g_unichar_tolower(static_cast<gunichar>(c)));
}

}  // namespace

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  std::size_t in_a = 0;
  std::size_t in_b = 0;
  while (in_a < a.size() && in_b < b.size()) {
    const char32_t folded_a = Folded(NextCodePoint(a, in_a));
    const char32_t folded_b = Folded(NextCodePoint(b, in_b));
    if (folded_a != folded_b) {
      return folded_a < folded_b ? -1 : 1;
    }
  }
  if (in_a < a.size()) {
    return 1;
  }
  return in_b < b.size() ? -1 : 0;
}

}  // namespace platform
