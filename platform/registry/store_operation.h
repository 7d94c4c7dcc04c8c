#pragma once

// One change of the stored registry, as the registry queues it for the next commit.

#include <string>
#include <variant>

#include "platform/registry/key_tree.h"

namespace platform::registry {

struct CreateKeyOperation {
  KeyId id = kNoKeyId;
  KeyId parent = kNoKeyId;
  std::u16string name;
  std::u16string folded;
};

// Takes every key and value below the key with it.
struct DeleteKeyOperation {
  KeyId id = kNoKeyId;
};

struct SetValueOperation {
  KeyId key = kNoKeyId;
  RegistryValue value;
};

struct DeleteValueOperation {
  KeyId key = kNoKeyId;
  std::u16string folded;
};

using StoreOperation = std::variant<CreateKeyOperation, DeleteKeyOperation, SetValueOperation, DeleteValueOperation>;

// A key as the store loads it: parents always come before their children.
struct StoredKey {
  KeyId id = kNoKeyId;
  KeyId parent = kNoKeyId;
  std::u16string name;
  std::u16string folded;
};

struct StoredValue {
  KeyId key = kNoKeyId;
  RegistryValue value;
};

}  // namespace platform::registry
