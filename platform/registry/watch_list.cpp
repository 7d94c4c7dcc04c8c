#include "platform/registry/watch_list.h"

#include <algorithm>
#include <cstring>

#include "platform/base/handle_ids.h"
#include "platform/registry/key_change.h"
#include "platform/registry/key_name.h"
#include "platform/registry/registry_state.h"
#include "platform/threads/scheduler.h"
#include "platform/windowing/messages.h"

namespace platform::registry {
namespace {

WPARAM DwordOf(const RegistryValue* value) {
  if (!value || value->type != REG_DWORD || value->data.size() != sizeof(DWORD)) {
    return 0;
  }
  DWORD data = 0;
  std::memcpy(&data, value->data.data(), sizeof data);
  return data;
}

bool Watches(const ValueWatch& watch, const ValueChange& change) {
  return watch.root == change.root && watch.key_path == change.key_path && watch.value_name == change.value_name;
}

void NotifyWatches(const ValueChange& change) {
  WatchList::Instance().Notify(change);
}

}  // namespace

DWORD WatchedKey(HKEY key, std::u16string_view sub_key, std::size_t* root, std::u16string* key_path) {
  std::vector<std::u16string_view> names;
  if (const DWORD split = SplitKeyPath(sub_key, &names); split != ERROR_SUCCESS) {
    return split;
  }
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (const DWORD resolved = state.Resolve(key, &node); resolved != ERROR_SUCCESS) {
    return resolved;
  }
  *root = node->root;
  *key_path = FoldedPath(*node);
  for (const std::u16string_view name : names) {
    if (!key_path->empty()) {
      key_path->push_back(u'\\');
    }
    *key_path += FoldName(name);
  }
  return ERROR_SUCCESS;
}

bool KeyWatch::Watches(const ValueChange& change) const {
  if (change.root != root_) {
    return false;
  }
  if (change.key_path == key_path_) {
    return true;
  }
  // A key below: its path goes on from ours with a separator (every key is below the root's empty path).
  return subtree_ && change.key_path.starts_with(key_path_) &&
         (key_path_.empty() || change.key_path[key_path_.size()] == u'\\');
}

WatchList& WatchList::Instance() {
  static WatchList list;
  return list;
}

HREGNOTIFY WatchList::Add(ValueWatch watch) {
  const HREGNOTIFY handle(TheHandleIds().Take());
  if (!handle) {
    return handle;
  }
  std::lock_guard lock(mutex_);
  entries_.push_back({handle, std::move(watch)});
  Observe();
  return handle;
}

void WatchList::AddKeyWatch(const std::shared_ptr<KeyWatch>& watch) {
  std::lock_guard lock(mutex_);
  std::erase_if(key_watches_, [](const auto& entry) { return entry.expired(); });
  key_watches_.push_back(watch);
  Observe();
}

void WatchList::RemoveKeyWatch(const KeyWatch& watch) {
  std::lock_guard lock(mutex_);
  std::erase_if(key_watches_, [&watch](const auto& entry) {
    const auto placed = entry.lock();
    return !placed || placed.get() == &watch;
  });
  Observe();
}

void WatchList::Observe() {
  SetValueChangeObserver(entries_.empty() && key_watches_.empty() ? nullptr : &NotifyWatches);
}

bool WatchList::Remove(HREGNOTIFY notify) {
  std::lock_guard lock(mutex_);
  const auto removed = std::erase_if(entries_, [notify](const Entry& entry) { return entry.handle == notify; });
  NotifyBatcher::Instance().Drop(notify);
  Observe();
  if (removed == 0) {
    return false;
  }
  TheHandleIds().Give(notify.Id());
  return true;
}

std::size_t WatchList::Count() {
  std::lock_guard lock(mutex_);
  return entries_.size() + static_cast<std::size_t>(std::count_if(key_watches_.begin(), key_watches_.end(),
                                                                  [](const auto& entry) { return !entry.expired(); }));
}

bool WatchList::SetBatch(HREGNOTIFY notify, BatchTimes times) {
  {
    std::lock_guard lock(mutex_);
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [notify](const Entry& entry) { return entry.handle == notify; });
    if (found == entries_.end()) {
      return false;
    }
    found->watch.batch = times;
  }
  // A thread that cannot start now is tried again at the first change, which is posted at once without it.
  static_cast<void>(NotifyBatcher::Instance().StartThread());
  return true;
}

void WatchList::NotifyKeyWatches(const ValueChange& change) {
  if (key_watches_.empty()) {
    return;
  }
  const DWORD action = change.value ? REG_ACTION_VALUE_SET : REG_ACTION_VALUE_REMOVED;
  SchedulerLock lock = Scheduler::Instance().Lock();
  for (const auto& entry : key_watches_) {
    const std::shared_ptr<KeyWatch> watch = entry.lock();
    if (watch && watch->Watches(change)) {
      watch->Record(action, change.written_name);
    }
  }
}

void WatchList::Notify(const ValueChange& change) {
  std::lock_guard lock(mutex_);
  NotifyKeyWatches(change);
  for (const Entry& entry : entries_) {
    if (!Watches(entry.watch, change)) {
      continue;
    }
    const WatchPost post{entry.watch.window, entry.watch.message, DwordOf(change.value),
                         static_cast<LPARAM>(entry.watch.user_data)};
    if (entry.watch.batch && NotifyBatcher::Instance().Hold(entry.handle, *entry.watch.batch, post)) {
      continue;
    }
    // A window that has gone away just misses the message.
    PostMessage(post.window, post.message, post.wparam, post.lparam);
  }
}

}  // namespace platform::registry
