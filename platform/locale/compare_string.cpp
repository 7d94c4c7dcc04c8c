#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <glib.h>

#include "platform/base/last_error.h"
#include "platform/base/utf.h"
#include "platform/locale/locale.h"

namespace platform {
namespace {

std::string Folded(std::u16string_view text) {
  const std::string utf8 = Utf16ToUtf8(text);
  const std::unique_ptr<gchar, decltype(&g_free)> folded(g_utf8_casefold(utf8.data(), static_cast<gssize>(utf8.size())),
                                                         &g_free);
  return folded ? std::string(folded.get()) : std::string();
}

constexpr char16_t kFirstNonAscii = 0x80;
constexpr char16_t kCaseBit = 0x20;

bool IsAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < kFirstNonAscii; });
}

char16_t FoldedAscii(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit | kCaseBit) : unit;
}

// The order of the folded texts when both are ASCII, where folding changes only the capitals; no copy.
int CompareAsciiIgnoringCase(std::u16string_view first, std::u16string_view second) {
  const std::size_t common = std::min(first.size(), second.size());
  for (std::size_t index = 0; index < common; ++index) {
    const char16_t a = FoldedAscii(first[index]);
    const char16_t b = FoldedAscii(second[index]);
    if (a != b) {
      return a < b ? -1 : 1;
    }
  }
  return first.size() == second.size() ? 0 : (first.size() < second.size() ? -1 : 1);
}

}  // namespace

int CompareString(LCID /*locale*/, DWORD flags, std::u16string_view first, std::u16string_view second) {
  if ((flags & ~NORM_IGNORECASE) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // UTF-8 orders like the code points it encodes.
  int order = 0;
  if ((flags & NORM_IGNORECASE) == 0) {
    order = Utf16ToUtf8(first).compare(Utf16ToUtf8(second));
  } else if (IsAscii(first) && IsAscii(second)) {
    order = CompareAsciiIgnoringCase(first, second);
  } else {
    order = Folded(first).compare(Folded(second));
  }
  if (order < 0) {
    return CSTR_LESS_THAN;
  }
  return order == 0 ? CSTR_EQUAL : CSTR_GREATER_THAN;
}

}  // namespace platform
