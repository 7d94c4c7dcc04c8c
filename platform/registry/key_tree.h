#pragma once

// The registry's keys and values in memory. Plain data: the registry's state (registry_state.h) guards it
// with its lock.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform::registry {

inline constexpr std::size_t kRootCount = 4;

// Database row ids: the roots have fixed ids, every other stored key a new one; volatile keys none.
using KeyId = std::int64_t;
inline constexpr KeyId kNoKeyId = 0;
inline constexpr std::array<KeyId, kRootCount> kRootIds{1, 2, 3, 4};

struct RegistryValue {
  std::u16string name;
  std::u16string folded;
  DWORD type = 0;
  std::vector<BYTE> data;
  std::int64_t position = 0;  // enumeration order as stored
};

struct KeyNode {
  std::u16string name;
  std::u16string folded;
  KeyId id = kNoKeyId;
  std::size_t root = 0;  // index of the root it lies under
  bool is_volatile = false;
  bool deleted = false;
  KeyNode* parent = nullptr;  // borrowed; null for a root and for a deleted key
  std::vector<std::shared_ptr<KeyNode>> children;
  std::vector<RegistryValue> values;
};

std::shared_ptr<KeyNode> FindChild(const KeyNode& key, std::u16string_view folded);
RegistryValue* FindValue(KeyNode& key, std::u16string_view folded);

// The key's names from its root down, folded and joined by backslashes; empty for a root.
std::u16string FoldedPath(const KeyNode& key);
// The key as a user would write it: the root's short name ("HKLM") and the names as they were created.
std::u16string ShownPath(const KeyNode& key);

// Marks the key and everything below it deleted, so that handles open on them fail.
void MarkDeleted(KeyNode& key);

// Unlinks `child` from its parent and marks it and everything below it deleted.
void DetachSubtree(KeyNode& parent, const KeyNode& child);

// Calls `visit(key)` for the key and every key below it, parents first.
template <typename Visitor>
void ForEachKey(const KeyNode& key, Visitor&& visit) {
  visit(key);
  for (const auto& child : key.children) {
    ForEachKey(*child, visit);
  }
}

}  // namespace platform::registry
