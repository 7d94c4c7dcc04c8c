#include "platform/registry/key_tree.h"

#include <algorithm>

namespace platform::registry {

void MarkDeleted(KeyNode& key) {
  key.deleted = true;
  key.parent = nullptr;
  for (const auto& child : key.children) {
    MarkDeleted(*child);
  }
}

std::shared_ptr<KeyNode> FindChild(const KeyNode& key, std::u16string_view folded) {
  const auto found = std::find_if(key.children.begin(), key.children.end(),
                                  [folded](const auto& child) { return child->folded == folded; });
  return found == key.children.end() ? nullptr : *found;
}

RegistryValue* FindValue(KeyNode& key, std::u16string_view folded) {
  const auto found = std::find_if(key.values.begin(), key.values.end(),
                                  [folded](const RegistryValue& value) { return value.folded == folded; });
  return found == key.values.end() ? nullptr : &*found;
}

std::u16string FoldedPath(const KeyNode& key) {
  std::vector<const KeyNode*> chain;
  for (const KeyNode* node = &key; node->parent; node = node->parent) {
    chain.push_back(node);
  }
  std::u16string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) {
      path.push_back(u'\\');
    }
    path += (*it)->folded;
  }
  return path;
}

void DetachSubtree(KeyNode& parent, const KeyNode& child) {
  const auto found = std::find_if(parent.children.begin(), parent.children.end(),
                                  [&child](const auto& candidate) { return candidate.get() == &child; });
  if (found == parent.children.end()) {
    return;
  }
  // Held past the erase, which may drop the last reference.
  const std::shared_ptr<KeyNode> detached = std::move(*found);
  parent.children.erase(found);
  MarkDeleted(*detached);
}

}  // namespace platform::registry
