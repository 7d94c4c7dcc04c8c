#pragma once

// The elements a custom layout's page view bound, each with its property id and its dotted path in the
// page's subtree; a custom page reads the registry value of that name into that property.

#include <string>
#include <utility>
#include <vector>

#include "home/plugins/page_codes.h"

namespace home {

using ElementPathMap = std::vector<std::pair<PropertyId, std::u16string>>;

}  // namespace home
