/*
 * Keeps the list of registry watches and calls their sinks. RegisterBatched picks a free cookie,
 * opens a notification that uses it as the message number on the event window, and lists the
 * watch; Dispatch later passes that number to DispatchWatch. The watch lock covers each of these
 * steps, and the window must exist before the first registration.
 */
#include <algorithm>

#include "home/host/events/event_manager.h"

namespace home {
namespace {

constexpr WatchCookie kCookieCount = kCookieEnd - kCookieStart;
constexpr WatchCookie kNoCookie = 0;

}  // namespace

// Tries each of the 30742 values from 2025 to 32766 at most once; after 32766 comes 2025. Moving
// on, not reusing the lowest free value, means that a message still queued for a closed watch
// finds no watch until the counter has come round.
WatchCookie CEventManager::AllocateCookie() {
  for (WatchCookie tried = 0; tried < kCookieCount; ++tried) {
    next_cookie_ = next_cookie_ + 1 == kCookieEnd ? kCookieStart : next_cookie_ + 1;
    const WatchCookie candidate = next_cookie_;
    if (std::none_of(watches_.begin(), watches_.end(), [&](const Watch& watch) { return watch.cookie == candidate; })) {
      return candidate;
    }
  }
  return kNoCookie;
}

platform::HRESULT CEventManager::Register(IRegistrySink* sink, platform::HKEY root, std::u16string_view sub_key,
                                          std::u16string_view value_name, WatchCookie* cookie) {
  return RegisterBatched(sink, root, sub_key, value_name, cookie, 0, 0);
}

platform::HRESULT CEventManager::RegisterBatched(IRegistrySink* sink, platform::HKEY root, std::u16string_view sub_key,
                                                 std::u16string_view value_name, WatchCookie* cookie,
                                                 std::uint32_t idle_ms, std::uint32_t maximum_ms) {
  // Held until the watch is listed, so a change reported meanwhile waits in DispatchWatch and then
  // finds it.
  const platform::CriticalSectionLock hold(watch_lock_);
  if (!sink || !cookie) {
    return platform::E_INVALIDARG;
  }
  const WatchCookie allocated = AllocateCookie();
  if (allocated == kNoCookie) {
    return platform::E_UNEXPECTED;
  }
  platform::HREGNOTIFY notify;
  RETURN_IF_FAILED(platform::RegistryNotifyWindow(root, sub_key, value_name, window_, allocated, 0, &notify));
  // Batching needs both times: an idle time of 500 with a maximum of 0 gives a plain watch.
  if (idle_ms != 0 && maximum_ms != 0) {
    const platform::HRESULT batched = platform::RegistryBatchNotification(notify, idle_ms, maximum_ms);
    if (platform::Failed(batched)) {
      static_cast<void>(platform::RegistryCloseNotification(notify));
      return batched;
    }
  }
  *cookie = allocated;
  watches_.push_back(Watch{allocated, platform::RefPtr<IRegistrySink>(sink), notify});
  return platform::S_OK;
}

platform::HRESULT CEventManager::Unregister(IRegistrySink* sink, WatchCookie cookie) {
  // Declared before the lock, so the sink is released after the lock is left.
  platform::RefPtr<IRegistrySink> released;
  const platform::CriticalSectionLock hold(watch_lock_);
  const auto found =
      std::find_if(watches_.begin(), watches_.end(), [&](const Watch& watch) { return watch.cookie == cookie; });
  // A cookie alone is not enough: it must come with the sink it was registered for.
  if (found == watches_.end() || found->sink.Get() != sink) {
    return platform::E_INVALIDARG;
  }
  static_cast<void>(platform::RegistryCloseNotification(found->notify));
  released = std::move(found->sink);
  watches_.erase(found);
  return platform::S_OK;
}

void CEventManager::DispatchWatch(WatchCookie cookie) {
  const platform::CriticalSectionLock hold(watch_lock_);
  const auto found =
      std::find_if(watches_.begin(), watches_.end(), [&](const Watch& watch) { return watch.cookie == cookie; });
  if (found == watches_.end()) {
    return;
  }
  // The sink may unregister itself during the call, which drops the list's reference.
  const platform::RefPtr<IRegistrySink> sink = found->sink;
  // `found` must not be used after this call, as the sink may add or remove watches.
  sink->OnRegistryChange(cookie);
}

void CEventManager::ReleaseWatches() {
  std::vector<Watch> released;
  const platform::CriticalSectionLock hold(watch_lock_);
  for (const Watch& watch : watches_) {
    static_cast<void>(platform::RegistryCloseNotification(watch.notify));
  }
  // Leaves the list empty before any sink is released, so a sink calling back finds no stale
  // entry.
  released.swap(watches_);
}

}  // namespace home
