#include "platform/registry/watch_list.h"

#include <algorithm>
#include <cstring>

#include "platform/base/handle_table.h"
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

WatchList& WatchList::Instance() {
  static WatchList list;
  return list;
}

HREGNOTIFY WatchList::Add(ValueWatch watch) {
  const HREGNOTIFY handle(NextHandleId());
  std::lock_guard lock(mutex_);
  entries_.push_back({handle, std::move(watch)});
  SetValueChangeObserver(&NotifyWatches);
  return handle;
}

bool WatchList::Remove(HREGNOTIFY notify) {
  std::lock_guard lock(mutex_);
  const auto removed = std::erase_if(entries_, [notify](const Entry& entry) { return entry.handle == notify; });
  NotifyBatcher::Instance().Drop(notify);
  if (entries_.empty()) {
    SetValueChangeObserver(nullptr);
  }
  return removed != 0;
}

std::size_t WatchList::Count() {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

bool WatchList::SetBatch(HREGNOTIFY notify, BatchTimes times) {
  std::lock_guard lock(mutex_);
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [notify](const Entry& entry) { return entry.handle == notify; });
  if (found == entries_.end()) {
    return false;
  }
  found->watch.batch = times;
  return true;
}

void WatchList::Notify(const ValueChange& change) {
  std::lock_guard lock(mutex_);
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
