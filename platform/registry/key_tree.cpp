#include "platform/registry/key_tree.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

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

namespace {

// The root's short name in a path shown to a user, in the order of the roots.
constexpr std::array<std::u16string_view, kRootCount> kRootNames{u"HKCR", u"HKCU", u"HKLM", u"HKU"};

// `path`, then the key's names from its root down, each after a backslash once the path holds anything.
std::u16string JoinedPath(const KeyNode& key, std::u16string KeyNode::* name, std::u16string path) {
  std::vector<const KeyNode*> chain;
  for (const KeyNode* node = &key; node->parent; node = node->parent) {
    chain.push_back(node);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) {
      path.push_back(u'\\');
    }
    path += (*it)->*name;
  }
  return path;
}

}  // namespace

std::u16string FoldedPath(const KeyNode& key) {
  return JoinedPath(key, &KeyNode::folded, {});
}

std::u16string ShownPath(const KeyNode& key) {
  return JoinedPath(key, &KeyNode::name, std::u16string(kRootNames[key.root]));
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
