/*
 * Turns a separated name into hashes, added in order behind those `path` already holds:
 * "List.Item" adds two. When an append fails, the hashes added before it stay.
 */
#include "framework/core/element/name_path.h"

#include "framework/core/base/hash_string.h"
#include "framework/core/base/string_containers.h"

namespace framework {

platform::HRESULT SplitPathToHashVector(std::u16string_view text, std::u16string_view separators, NamePath* path) {
  if (!path) {
    return platform::E_INVALIDARG;
  }
  CStringVector parts;
  SplitStringToVector(text, separators, &parts);
  for (const CInlineString& part : parts) {
    if (!path->PushBack(HashString(part.View()))) {
      return platform::E_OUTOFMEMORY;
    }
  }
  return platform::S_OK;
}

}  // namespace framework
