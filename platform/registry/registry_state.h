#pragma once

// The one registry of the process: the key tree, the open handles, the writes waiting for the database,
// and the database itself. Calls lock it with Lock() for the whole of their work on the tree.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/base/hresult.h"
#include "platform/registry/background_committer.h"
#include "platform/registry/key_tree.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_store.h"
#include "platform/registry/store_operation.h"

namespace platform::registry {

inline constexpr std::array<HKEY, kRootCount> kRootHandles{HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
                                                           HKEY_USERS};

class RegistryState {
 public:
  static RegistryState& Instance();

  RegistryState();
  RegistryState(const RegistryState&) = delete;
  RegistryState& operator=(const RegistryState&) = delete;
  ~RegistryState();

  [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

  // The rest of this block needs the lock held.

  const std::shared_ptr<KeyNode>& Root(std::size_t index) const { return roots_[index]; }
  // The live key behind a root or an open handle.
  DWORD Resolve(HKEY key, std::shared_ptr<KeyNode>* node);
  // The existing key at `sub_key` below `key`.
  DWORD Find(HKEY key, std::u16string_view sub_key, std::shared_ptr<KeyNode>* node);
  // The key at `sub_key` below `key`, created with its missing parents; `created` tells whether it was.
  DWORD Create(HKEY key, std::u16string_view sub_key, bool make_volatile, std::shared_ptr<KeyNode>* node,
               bool* created);
  // Deletes `node` and its subtree; queues the deletion and reports the values that went with it.
  void Delete(KeyNode& node);
  // Creates or replaces a value; reports the change when the value changed.
  void SetValue(KeyNode& key, std::u16string_view name, DWORD type, std::span<const BYTE> data);
  void DeleteValue(KeyNode& key, const RegistryValue& value);
  // ERROR_SUCCESS while writes can be kept; the error of the failed commit otherwise, which every write
  // then returns until a commit succeeds again.
  DWORD WritesAccepted() const { return commit_error_; }

  // Handles of open keys. Any thread, with or without the lock.
  HKEY AddHandle(std::shared_ptr<KeyNode> node) { return handles_.Add(std::move(node)); }
  bool RemoveHandle(HKEY key) { return handles_.Remove(key) != nullptr; }

  // The database; these take the lock themselves.
  DWORD OpenStore(const std::filesystem::path& data_folder);
  DWORD CloseStore();
  DWORD Commit();
  DWORD LastCommitError();
  void SetCommitFailureHandler(std::function<void(DWORD)> handler);

 private:
  void Queue(StoreOperation operation);
  void ReportValue(const KeyNode& key, const RegistryValue& changed, const RegistryValue* value);
  void ResetTree();
  DWORD LoadTree(RegistryStore& store);
  void StopCommitter();

  std::mutex mutex_;
  std::array<std::shared_ptr<KeyNode>, kRootCount> roots_;
  HandleTable<HKEY, KeyNode> handles_;
  KeyId next_key_id_ = kRootIds.back() + 1;
  std::int64_t next_position_ = 1;
  std::vector<StoreOperation> pending_;
  DWORD commit_error_ = ERROR_SUCCESS;

  // Commits run one at a time, in the order their writes were made.
  std::mutex commit_mutex_;
  std::unique_ptr<RegistryStore> store_;
  std::unique_ptr<BackgroundCommitter> committer_;

  std::mutex handler_mutex_;
  std::function<void(DWORD)> failure_handler_;
};

}  // namespace platform::registry
