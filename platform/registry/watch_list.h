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
#include "platform/registry/notify_batcher.h"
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

class WatchList {
 public:
  static WatchList& Instance();

  HREGNOTIFY Add(ValueWatch watch);
  bool Remove(HREGNOTIFY notify);
  // False for an unknown watch.
  bool SetBatch(HREGNOTIFY notify, BatchTimes times);

  void Notify(const ValueChange& change);
  std::size_t Count();

 private:
  struct Entry {
    HREGNOTIFY handle;
    ValueWatch watch;
  };

  std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace platform::registry
