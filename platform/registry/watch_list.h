#pragma once

// The watches placed on registry values, and how a change reaches them.

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/files/change_records.h"
#include "platform/registry/notify_batcher.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_notify.h"
#include "platform/registry/value_watches.h"

namespace platform::registry {

struct ValueWatch {
  std::size_t root = 0;
  std::u16string key_path;    // folded
  std::u16string value_name;  // folded
  HWND window;
  UINT message = 0;
  DWORD user_data = 0;
  std::optional<BatchTimes> batch;  // none: each change posts at once
};

// Where a watch points: the key's root and folded path, whether or not the key exists. A registry error
// for a malformed `sub_key` or an unknown `key`.
DWORD WatchedKey(HKEY key, std::u16string_view sub_key, std::size_t* root, std::u16string* key_path);

// A key-change handle (key_change.h).
class KeyWatch final : public ChangeRecords {
 public:
  KeyWatch(bool keeps_details, std::size_t root, std::u16string key_path, bool subtree)
      : ChangeRecords(keeps_details), root_(root), key_path_(std::move(key_path)), subtree_(subtree) {}

  bool Watches(const ValueChange& change) const;

 private:
  const std::size_t root_;
  const std::u16string key_path_;  // folded
  const bool subtree_;
};

class WatchList {
 public:
  static WatchList& Instance();

  HREGNOTIFY Add(ValueWatch watch);
  bool Remove(HREGNOTIFY notify);
  void AddKeyWatch(const std::shared_ptr<KeyWatch>& watch);
  void RemoveKeyWatch(const KeyWatch& watch);
  // False for an unknown watch.
  bool SetBatch(HREGNOTIFY notify, BatchTimes times);

  void Notify(const ValueChange& change);
  // Value watches and key watches.
  std::size_t Count();

 private:
  struct Entry {
    HREGNOTIFY handle;
    ValueWatch watch;
  };

  // Under mutex_: the registry's state tells the changes while one of them is placed.
  void Observe();
  void NotifyKeyWatches(const ValueChange& change);

  std::mutex mutex_;
  std::vector<Entry> entries_;
  std::vector<std::weak_ptr<KeyWatch>> key_watches_;
};

}  // namespace platform::registry
