#include "framework/core/layout/resource_path.h"

#include <cstddef>

#include "framework/core/element/name_path.h"

namespace framework {

namespace {

CResourceControl* FindFrom(const CResourceControl& parent, const NamePath& path, std::size_t part) {
  for (const platform::RefPtr<CResourceControl>& child : parent.GetChildren()) {
    if (child->GetNameHash() != path[part]) {
      continue;
    }
    if (part + 1 == path.Size()) {
      return child.Get();
    }
    if (CResourceControl* found = FindFrom(*child, path, part + 1)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

CResourceControl* FindResourceByPath(const CResourceControl* root, std::u16string_view path) {
  NamePath hashes;
  if (!root || platform::Failed(SplitPathToHashVector(path, kNamePathSeparators, &hashes)) || hashes.IsEmpty()) {
    return nullptr;
  }
  return FindFrom(*root, hashes, 0);
}

}  // namespace framework
