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

}  // namespace

int CompareString(LCID /*locale*/, DWORD flags, std::u16string_view first, std::u16string_view second) {
  if ((flags & ~NORM_IGNORECASE) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // UTF-8 orders like the code points it encodes.
  const int order = (flags & NORM_IGNORECASE) ? Folded(first).compare(Folded(second))
                                              : Utf16ToUtf8(first).compare(Utf16ToUtf8(second));
  if (order < 0) {
    return CSTR_LESS_THAN;
  }
  return order == 0 ? CSTR_EQUAL : CSTR_GREATER_THAN;
}

}  // namespace platform
