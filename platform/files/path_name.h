#pragma once

// Taking device paths apart.

#include <string_view>

namespace platform {

// The file-name part of `path`: what follows the last separator ("\", "/" or ":") that has a name after
// it. "\Windows\home.cpr" gives "home.cpr"; a path without separators is all name; "\Windows\" gives
// "Windows\". The view lies inside `path`.
std::u16string_view PathFindFileName(std::u16string_view path);

}  // namespace platform
