#pragma once

// Finding a description by a dotted path of IDs ("List.ListItem"), as controls that build items from
// templates inside a layout do. Empty parts (doubled, leading or trailing dots) are dropped. Each part is
// looked for among the children of the description found so far, in document order, and the first child
// whose name hash matches and below which the rest of the path is found wins.

#include <string_view>

#include "framework/core/layout/resource_control.h"

namespace framework {

// Lent; null for an empty path, when nothing matches, or when the path cannot be split (memory).
CResourceControl* FindResourceByPath(const CResourceControl* root, std::u16string_view path);

}  // namespace framework
