/*
 * Keeps the registries of several processes alike by passing changes as byte records.
 * ShareRegistryChange encodes a local change and hands it to ShareState; Apply decodes an arriving
 * record and carries it out on the RegistryState under its lock; Snapshot sends the whole tree as
 * the same kind of records. A thread-local flag stops a change that is being applied from being
 * sent out again.
 */
#include "platform/registry/registry_sharing.h"

#include <functional>
#include <vector>

#include "platform/registry/key_name.h"
#include "platform/registry/registry_state.h"
#include "platform/windowing/byte_record.h"
#include "platform/windowing/shared_state.h"

namespace platform::registry {
namespace {

// Set while this thread applies another process's change.
thread_local bool applying_shared = false;

struct Change {
  SharedChange kind = SharedChange::kSetValue;
  std::uint32_t root = 0;
  std::uint8_t is_volatile = 0;
  std::u16string path;
  std::u16string name;
  DWORD type = 0;
  std::vector<std::byte> data;
};

// The key's names as written, from its root down.
std::u16string NamePath(const KeyNode& key) {
  std::vector<const KeyNode*> chain;
  // Stops at the node without a parent, so a root gives an empty path. A deleted key has no parent
  // either, so its record must be encoded while it is still linked.
  for (const KeyNode* node = &key; node->parent; node = node->parent) {
    chain.push_back(node);
  }
  std::u16string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) {
      path.push_back(u'\\');
    }
    path += (*it)->name;
  }
  return path;
}

// Fields go out in the order and widths in which Decode reads them, so the two must change
// together. Without a value, its name, type and data are written empty, which keeps the layout the
// same for all kinds.
std::vector<std::byte> Encode(SharedChange kind, const KeyNode& key, const RegistryValue* value) {
  ByteWriter writer;
  writer.Put(kind);
  writer.Put(static_cast<std::uint32_t>(key.root));
  writer.Put(static_cast<std::uint8_t>(key.is_volatile));
  writer.PutText(NamePath(key));
  writer.PutText(value ? value->name : std::u16string());
  writer.Put(value ? value->type : DWORD{0});
  writer.PutBytes(value ? std::as_bytes(std::span(value->data)) : std::span<const std::byte>());
  return writer.Finish();
}

bool Decode(std::span<const std::byte> bytes, Change& change) {
  ByteReader reader(bytes);
  // The range checks need the fields filled and so come last. The one on `root` guards the index
  // into kRootHandles; the one on `kind` relies on kCreateKey and kDeleteKey being the first and
  // last enumerators.
  return reader.Get(change.kind) && reader.Get(change.root) && reader.Get(change.is_volatile) &&
         reader.GetText(change.path) && reader.GetText(change.name) && reader.Get(change.type) &&
         reader.GetBytes(change.data) && reader.AtEnd() && change.root < kRootCount &&
         change.kind >= SharedChange::kCreateKey && change.kind <= SharedChange::kDeleteKey;
}

void Apply(std::span<const std::byte> bytes) {
  Change change;
  if (!Decode(bytes, change)) {
    return;
  }
  RegistryState& state = RegistryState::Instance();
  const auto lock = state.Lock();
  applying_shared = true;
  const HKEY root = kRootHandles[change.root];
  std::shared_ptr<KeyNode> node;
  bool created = false;
  switch (change.kind) {
    case SharedChange::kCreateKey:
      state.Create(root, change.path, change.is_volatile != 0, &node, &created);
      break;
    case SharedChange::kSetValue:
      // Creates the key when it is missing, so a value record does not depend on an earlier key
      // record.
      if (state.Create(root, change.path, change.is_volatile != 0, &node, &created) == ERROR_SUCCESS) {
        const auto* data = reinterpret_cast<const BYTE*>(change.data.data());
        state.SetValue(*node, change.name, change.type, std::span(data, change.data.size()));
      }
      break;
    case SharedChange::kDeleteValue:
      if (state.Find(root, change.path, &node) == ERROR_SUCCESS) {
        if (const RegistryValue* value = FindValue(*node, FoldName(change.name))) {
          state.DeleteValue(*node, *value);
        }
      }
      break;
    case SharedChange::kDeleteKey:
      // An empty path would find the root itself, which must not be deleted.
      if (!change.path.empty() && state.Find(root, change.path, &node) == ERROR_SUCCESS) {
        state.Delete(*node);
      }
      break;
  }
  applying_shared = false;
}

void Snapshot(const std::function<void(std::span<const std::byte>)>& send) {
  RegistryState& state = RegistryState::Instance();
  const auto lock = state.Lock();
  for (std::size_t index = 0; index < kRootCount; ++index) {
    ForEachKey(*state.Root(index), [&send](const KeyNode& key) {
      // Roots exist in every process and need no record; their values are still sent, with an
      // empty path.
      if (key.parent) {
        send(Encode(SharedChange::kCreateKey, key, nullptr));
      }
      for (const RegistryValue& value : key.values) {
        send(Encode(SharedChange::kSetValue, key, &value));
      }
    });
  }
}

// Registered as the registry's code is loaded, so that a process that joins a namespace before its first
// registry call still applies what arrives.
[[maybe_unused]] const bool registered = (SetSharedState(&Apply, &Snapshot), true);

}  // namespace

void ShareRegistryChange(SharedChange change, const KeyNode& key, const RegistryValue* value) {
  if (!applying_shared) {
    ShareState(Encode(change, key, value));
  }
}

}  // namespace platform::registry
