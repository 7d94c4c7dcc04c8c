#include "framework/core/base/string_compare.h"

#include "platform/locale/locale.h"

namespace framework {

bool TextEquals(std::u16string_view a, std::u16string_view b, CaseRule rule) {
  if (rule == CaseRule::kExact) {
    return a == b;
  }
  // Texts of different lengths may still fold to the same text, so only the locale can tell.
  return platform::CompareString(platform::LOCALE_SYSTEM_DEFAULT, platform::NORM_IGNORECASE, a, b) ==
         platform::CSTR_EQUAL;
}

bool StringEqualsNoCase(const char16_t* a, const char16_t* b) {
  if (!a || !b) {
    return false;
  }
  return TextEquals(a, b, CaseRule::kIgnore);
}

}  // namespace framework
