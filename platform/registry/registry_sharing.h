#pragma once

// The registry that processes of one window namespace share: each change made here goes to the others,
// and theirs are applied here, telling the watches here as local changes do. The serving process keeps
// the database; a joining process starts from its whole tree. Internal to the registry.

#include "platform/registry/key_tree.h"

namespace platform::registry {

enum class SharedChange : std::uint8_t {
  kCreateKey = 1,
  kSetValue = 2,
  kDeleteValue = 3,
  kDeleteKey = 4,
};

// Under the registry's lock, once the change is made. Changes applied from another process are not
// shared again. `value` is the value set, or the one deleted (its name counts).
void ShareRegistryChange(SharedChange change, const KeyNode& key, const RegistryValue* value = nullptr);

}  // namespace platform::registry
