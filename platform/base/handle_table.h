#pragma once

// The objects behind one kind of handle. Any thread may add, look up and remove. A looked-up object stays
// alive while the caller holds it, even if its handle is closed meanwhile.

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/base/handle.h"
#include "platform/base/handle_ids.h"

namespace platform {

template <typename HandleType, typename Object>
class HandleTable {
 public:
  explicit HandleTable(HandleIdRange& ids = TheHandleIds()) : ids_(ids) {}

  // A null handle when the range has no id left.
  HandleType Add(std::shared_ptr<Object> object) {
    const HandleType handle(ids_.Take());
    if (!handle) {
      return handle;
    }
    std::lock_guard lock(mutex_);
    objects_.emplace(handle, std::move(object));
    return handle;
  }

  // Null for a null, unknown or closed handle.
  std::shared_ptr<Object> Find(HandleType handle) const {
    std::lock_guard lock(mutex_);
    const auto found = objects_.find(handle);
    return found == objects_.end() ? nullptr : found->second;
  }

  // Takes the object out; null if the handle was not live.
  std::shared_ptr<Object> Remove(HandleType handle) {
    std::lock_guard lock(mutex_);
    const auto found = objects_.find(handle);
    if (found == objects_.end()) {
      return nullptr;
    }
    auto object = std::move(found->second);
    objects_.erase(found);
    ids_.Give(handle.Id());
    return object;
  }

  template <typename Visitor>
  void ForEach(Visitor&& visit) const {
    std::lock_guard lock(mutex_);
    for (const auto& [handle, object] : objects_) {
      visit(handle, object);
    }
  }

 private:
  HandleIdRange& ids_;
  mutable std::mutex mutex_;
  std::unordered_map<HandleType, std::shared_ptr<Object>> objects_;
};

}  // namespace platform
