/*
 * Keeps the registry's tree in memory and writes its changes to the database later, in batches.
 * Changes are made under mutex_; those to keys that are not volatile are queued in pending_ if a
 * database is open. Commit takes the queued batch and writes it with mutex_ free, so that other
 * calls go on meanwhile; a failed batch goes back to the front of the queue. Where both locks are
 * needed, commit_mutex_ is taken before mutex_. OpenStore builds the tree from the database, and
 * CloseStore empties it after a last commit.
 */
#include "platform/registry/registry_state.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "platform/base/hresult.h"
#include "platform/base/pump_turn.h"
#include "platform/registry/key_name.h"
#include "platform/registry/registry_sharing.h"
#include "platform/registry/value_watches.h"

namespace platform::registry {
namespace {

std::atomic<ValueChangeObserver> value_observer{nullptr};

void CommitAtPumpTurn() {
  RegistryState::Instance().Commit();
}

std::shared_ptr<KeyNode> MakeRoot(std::size_t index) {
  auto root = std::make_shared<KeyNode>();
  root->id = kRootIds[index];
  root->root = index;
  return root;
}

}  // namespace

void SetValueChangeObserver(ValueChangeObserver observer) {
  value_observer.store(observer, std::memory_order_release);
}

RegistryState& RegistryState::Instance() {
  static RegistryState state;
  return state;
}

RegistryState::RegistryState() {
  ResetTree();
}

RegistryState::~RegistryState() {
  CloseStore();
}

// Drops the queued writes, so a caller that wants them kept commits first. The commit error goes
// too, or it would block writes to the fresh tree.
void RegistryState::ResetTree() {
  for (std::size_t index = 0; index < kRootCount; ++index) {
    // Open handles can still hold keys of the old tree; the mark lets Resolve answer
    // ERROR_KEY_DELETED for them.
    if (roots_[index]) {
      MarkDeleted(*roots_[index]);
    }
    roots_[index] = MakeRoot(index);
  }
  next_key_id_ = kRootIds.back() + 1;
  next_position_ = 1;
  pending_.clear();
  commit_error_ = ERROR_SUCCESS;
}

DWORD RegistryState::Resolve(HKEY key, std::shared_ptr<KeyNode>* node) {
  // A root handle's place in kRootHandles is its index in roots_: HKEY_LOCAL_MACHINE stands at 2
  // and gives roots_[2].
  const auto root = std::find(kRootHandles.begin(), kRootHandles.end(), key);
  if (root != kRootHandles.end()) {
    *node = roots_[static_cast<std::size_t>(root - kRootHandles.begin())];
    return ERROR_SUCCESS;
  }
  std::shared_ptr<KeyNode> found = handles_.Find(key);
  if (!found) {
    return ERROR_INVALID_HANDLE;
  }
  if (found->deleted) {
    return ERROR_KEY_DELETED;
  }
  *node = std::move(found);
  return ERROR_SUCCESS;
}

DWORD RegistryState::Find(HKEY key, std::u16string_view sub_key, std::shared_ptr<KeyNode>* node) {
  std::vector<std::u16string_view> names;
  if (const DWORD split = SplitKeyPath(sub_key, &names); split != ERROR_SUCCESS) {
    return split;
  }
  std::shared_ptr<KeyNode> current;
  if (const DWORD resolved = Resolve(key, &current); resolved != ERROR_SUCCESS) {
    return resolved;
  }
  for (const std::u16string_view name : names) {
    current = FindChild(*current, FoldName(name));
    if (!current) {
      return ERROR_FILE_NOT_FOUND;
    }
  }
  *node = std::move(current);
  return ERROR_SUCCESS;
}

DWORD RegistryState::Create(HKEY key, std::u16string_view sub_key, bool make_volatile, std::shared_ptr<KeyNode>* node,
                            bool* created) {
  std::vector<std::u16string_view> names;
  if (const DWORD split = SplitKeyPath(sub_key, &names); split != ERROR_SUCCESS) {
    return split;
  }
  std::shared_ptr<KeyNode> current;
  if (const DWORD resolved = Resolve(key, &current); resolved != ERROR_SUCCESS) {
    return resolved;
  }
  *created = false;
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::u16string_view name = names[index];
    std::u16string folded = FoldName(name);
    std::shared_ptr<KeyNode> child = FindChild(*current, folded);
    if (!child) {
      // The error cannot change while the lock is held, so a refusal comes at the first missing
      // key, before any is made.
      if (commit_error_ != ERROR_SUCCESS) {
        return commit_error_;
      }
      child = std::make_shared<KeyNode>();
      child->name = std::u16string(name);
      child->folded = std::move(folded);
      child->root = current->root;
      // Missing parents are ordinary keys, so that what is later written into them is kept.
      child->is_volatile = current->is_volatile || (make_volatile && index + 1 == names.size());
      child->parent = current.get();
      // Below a volatile key all is volatile, as a stored child would lack its parent's row.
      // Otherwise just the last name follows make_volatile: with A and B below it both missing, A
      // is stored and B is not. Parents are queued before their children, as the foreign key
      // needs.
      if (!child->is_volatile) {
        child->id = next_key_id_++;
        Queue(CreateKeyOperation{child->id, current->id, child->name, child->folded});
      }
      current->children.push_back(child);
      *created = true;
    }
    current = std::move(child);
  }
  if (*created) {
    ShareRegistryChange(SharedChange::kCreateKey, *current);
  }
  *node = std::move(current);
  return ERROR_SUCCESS;
}

void RegistryState::Delete(KeyNode& node) {
  KeyNode* parent = node.parent;
  if (!parent) {
    return;
  }
  if (value_observer.load(std::memory_order_acquire)) {
    ForEachKey(node, [this](const KeyNode& key) {
      for (const RegistryValue& value : key.values) {
        ReportValue(key, value, nullptr);
      }
    });
  }
  // One operation covers the subtree: the database's cascade removes the rows of subkeys and
  // values. A volatile key has no row, nor has anything below it.
  if (!node.is_volatile) {
    Queue(DeleteKeyOperation{node.id});
  }
  ShareRegistryChange(SharedChange::kDeleteKey, node);
  DetachSubtree(*parent, node);
}

void RegistryState::SetValue(KeyNode& key, std::u16string_view name, DWORD type, std::span<const BYTE> data) {
  std::u16string folded = FoldName(name);
  RegistryValue* value = FindValue(key, folded);
  if (!value) {
    // push_back can move the list, so the pointer is taken afterwards. A new value gets the next
    // position; a replaced one keeps its place and the spelling of its first name, as in the
    // store's upsert.
    key.values.push_back({std::u16string(name), std::move(folded), type, {}, next_position_++});
    value = &key.values.back();
  } else if (value->type == type && std::equal(value->data.begin(), value->data.end(), data.begin(), data.end())) {
    // Writing what is already there changes nothing: nothing to store, nobody to tell.
    return;
  }
  value->type = type;
  value->data.assign(data.begin(), data.end());
  if (!key.is_volatile) {
    Queue(SetValueOperation{key.id, *value});
  }
  ShareRegistryChange(SharedChange::kSetValue, key, value);
  ReportValue(key, *value, value);
}

void RegistryState::DeleteValue(KeyNode& key, const RegistryValue& value) {
  // `value` lies in the list it leaves.
  RegistryValue deleted{value.name, value.folded, value.type, {}, value.position};
  // Matched against the copy, since erasing shifts the elements. The remaining values keep their
  // order.
  std::erase_if(key.values, [&deleted](const RegistryValue& candidate) { return candidate.folded == deleted.folded; });
  if (!key.is_volatile) {
    Queue(DeleteValueOperation{key.id, deleted.folded});
  }
  ShareRegistryChange(SharedChange::kDeleteValue, key, &deleted);
  ReportValue(key, deleted, nullptr);
}

// A null value means that it was deleted. The observer runs with mutex_ held, which is not
// recursive, so it must not call back into the registry.
void RegistryState::ReportValue(const KeyNode& key, const RegistryValue& changed, const RegistryValue* value) {
  const ValueChangeObserver observer = value_observer.load(std::memory_order_acquire);
  if (!observer) {
    return;
  }
  const std::u16string path = FoldedPath(key);
  observer({key.root, path, changed.folded, changed.name, value});
}

void RegistryState::Queue(StoreOperation operation) {
  // Without a database the registry lives in memory only.
  if (!store_) {
    return;
  }
  pending_.push_back(std::move(operation));
  if (committer_) {
    committer_->Wake();
  }
}

DWORD RegistryState::Commit() {
  // Held to the end: it keeps batches in order, and store_ alive while it is used without mutex_.
  std::lock_guard commit_lock(commit_mutex_);
  std::vector<StoreOperation> batch;
  {
    std::lock_guard lock(mutex_);
    if (!store_ || pending_.empty()) {
      return ERROR_SUCCESS;
    }
    batch.swap(pending_);
  }
  const DWORD result = store_->Commit(batch);
  {
    std::lock_guard lock(mutex_);
    if (result != ERROR_SUCCESS) {
      // Keep the writes, in order, ahead of any made meanwhile; the next commit tries them again.
      pending_.insert(pending_.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    }
    // Set under the same lock as the put-back. If A and B fail while C is queued, pending_ holds
    // A, B, C, and the error is there for the next write to see.
    commit_error_ = result;
  }
  if (result != ERROR_SUCCESS) {
    // Copied so that the handler runs without handler_mutex_ and may replace itself. commit_mutex_
    // is still held, so it must not call Commit, OpenStore or CloseStore.
    std::function<void(DWORD)> handler;
    {
      std::lock_guard lock(handler_mutex_);
      handler = failure_handler_;
    }
    if (handler) {
      handler(result);
    }
  }
  return result;
}

DWORD RegistryState::LastCommitError() {
  std::lock_guard lock(mutex_);
  return commit_error_;
}

void RegistryState::SetCommitFailureHandler(std::function<void(DWORD)> handler) {
  std::lock_guard lock(handler_mutex_);
  failure_handler_ = std::move(handler);
}

DWORD RegistryState::LoadTree(RegistryStore& store) {
  std::vector<StoredKey> keys;
  std::vector<StoredValue> values;
  if (const DWORD loaded = store.Load(&keys, &values); loaded != ERROR_SUCCESS) {
    return loaded;
  }
  std::unordered_map<KeyId, KeyNode*> by_id;
  for (const auto& root : roots_) {
    by_id.emplace(root->id, root.get());
  }
  for (StoredKey& stored : keys) {
    // Keys come by rising id, and a parent gets its id before its children, so it is already in
    // the map. A key with an unknown parent is left out, and so are its values.
    const auto parent = by_id.find(stored.parent);
    if (parent == by_id.end()) {
      continue;
    }
    auto child = std::make_shared<KeyNode>();
    child->name = std::move(stored.name);
    child->folded = std::move(stored.folded);
    child->id = stored.id;
    child->root = parent->second->root;
    child->parent = parent->second;
    parent->second->children.push_back(child);
    by_id.emplace(child->id, child.get());
    next_key_id_ = std::max(next_key_id_, stored.id + 1);
  }
  for (StoredValue& stored : values) {
    const auto key = by_id.find(stored.key);
    if (key == by_id.end()) {
      continue;
    }
    next_position_ = std::max(next_position_, stored.value.position + 1);
    key->second->values.push_back(std::move(stored.value));
  }
  return ERROR_SUCCESS;
}

DWORD RegistryState::OpenStore(const std::filesystem::path& data_folder) {
  // The old tree is committed and emptied before the new folder is tried. Values set in memory
  // until now are not carried over, and a failed open leaves an empty registry without a database.
  CloseStore();
  std::unique_ptr<RegistryStore> store;
  if (const DWORD opened = RegistryStore::Open(data_folder, &store); opened != ERROR_SUCCESS) {
    return opened;
  }
  std::lock_guard commit_lock(commit_mutex_);
  std::lock_guard lock(mutex_);
  ResetTree();
  if (const DWORD loaded = LoadTree(*store); loaded != ERROR_SUCCESS) {
    ResetTree();
    return loaded;
  }
  store_ = std::move(store);
  committer_ = std::make_unique<BackgroundCommitter>([this] { return Commit(); });
  AddPumpTurnObserver(&CommitAtPumpTurn);
  return ERROR_SUCCESS;
}

void RegistryState::StopCommitter() {
  std::unique_ptr<BackgroundCommitter> committer;
  {
    std::lock_guard lock(mutex_);
    committer = std::move(committer_);
  }
  // Joined without the lock: the committer may be waiting for it.
  committer.reset();
}

DWORD RegistryState::CloseStore() {
  StopCommitter();
  // The result is taken before ResetTree, which clears both the error and the writes that could
  // not be stored.
  const DWORD result = Commit();
  std::lock_guard commit_lock(commit_mutex_);
  std::lock_guard lock(mutex_);
  store_.reset();
  ResetTree();
  return result;
}

}  // namespace platform::registry
