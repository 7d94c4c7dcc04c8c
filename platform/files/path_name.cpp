#include "platform/files/path_name.h"

namespace platform {
namespace {

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/' || c == u':';
}

}  // namespace

std::u16string_view PathFindFileName(std::u16string_view path) {
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    // A separator followed by another, or ending the path, starts no name.
    if (IsSeparator(path[i]) && path[i + 1] != u'\\' && path[i + 1] != u'/') {
      start = i + 1;
    }
  }
  return path.substr(start);
}

}  // namespace platform
