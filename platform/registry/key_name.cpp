/*
 * Folds names for comparison regardless of case and cuts key paths into names. Folding replaces
 * unit by unit, so a folded name is as long as the original. A split that fails may leave the
 * names found so far in `names`, so the list counts only with ERROR_SUCCESS.
 */
#include "platform/registry/key_name.h"

#include <glib.h>

#include "platform/base/hresult.h"
#include "platform/registry/registry.h"

namespace platform::registry {
namespace {

constexpr char16_t kSeparator = u'\\';
constexpr char16_t kFirstSurrogate = 0xD800;
constexpr char16_t kLastSurrogate = 0xDFFF;
constexpr char16_t kLastAscii = 0x7F;

char16_t FoldUnit(char16_t unit) {
  if (unit <= kLastAscii) {
    return (unit >= u'A' && unit <= u'Z') ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
  }
  // Half of a surrogate pair is no character by itself, so it has no lower case to look up.
  if (unit >= kFirstSurrogate && unit <= kLastSurrogate) {
    return unit;
  }
  const gunichar lower = g_unichar_tolower(unit);
  // A lower-case form outside the basic plane would not fit one unit; such letters stay as they are.
  return lower > 0xFFFF ? unit : static_cast<char16_t>(lower);
}

}  // namespace

std::u16string FoldName(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& unit : folded) {
    unit = FoldUnit(unit);
  }
  return folded;
}

DWORD SplitKeyPath(std::u16string_view path, std::vector<std::u16string_view>* names) {
  names->clear();
  // Drops one trailing backslash; a path that was nothing else is refused, unlike an empty path.
  if (!path.empty() && path.back() == kSeparator) {
    path.remove_suffix(1);
    if (path.empty()) {
      return ERROR_BAD_PATHNAME;
    }
  }
  while (!path.empty()) {
    const std::size_t end = path.find(kSeparator);
    const std::u16string_view name = path.substr(0, end);
    if (name.empty()) {
      return ERROR_BAD_PATHNAME;
    }
    if (name.size() > kMaxKeyNameChars) {
      return ERROR_INVALID_PARAMETER;
    }
    names->push_back(name);
    if (end == std::u16string_view::npos) {
      break;
    }
    path.remove_prefix(end + 1);
    // Reached when the path ended in two backslashes: one was dropped above, and the other leaves
    // an empty last name.
    if (path.empty()) {
      return ERROR_BAD_PATHNAME;
    }
  }
  return ERROR_SUCCESS;
}

}  // namespace platform::registry
