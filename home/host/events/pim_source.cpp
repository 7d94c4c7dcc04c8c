/*
 * Keeps a list of sinks, each tied to one store folder, and hands the store's item messages to
 * those whose folder matches. Logon has to succeed first, since Subscribe works through the
 * application object it stores to switch on a folder's notifications. Unsubscribe takes an entry
 * out and switches the folder off once no other entry names it. Several methods call each other,
 * or are called back by sinks, with lock_ already held, so the lock must let its owning thread
 * enter again.
 */
#include "home/host/events/pim_source.h"

#include <algorithm>
#include <utility>

#include "home/host/events/event_manager.h"
#include "platform/base/com.h"
#include "platform/windowing/messages.h"

namespace home {
namespace {

// A subscription id is the sink's address with its top byte marked.
constexpr PimSubscription kSubscriptionMark = 0xFF000000;
constexpr PimSubscription kSubscriptionAddressBits = 0x00FFFFFF;

PimSubscription SubscriptionIdOf(const IPimSink* sink) {
  // The low 24 bits of the address are kept and the top byte is set: 0x12345678 becomes
  // 0xFF345678. The mark also means that an id is never 0, the value an empty Subscription has.
  const auto address = static_cast<PimSubscription>(reinterpret_cast<std::uintptr_t>(sink));
  return (address & kSubscriptionAddressBits) | kSubscriptionMark;
}

}  // namespace

platform::RefPtr<CPimSource> CPimSource::New(platform::IUnknown* manager, platform::HWND event_window) {
  return platform::RefPtr<CPimSource>::Adopt(new CPimSource(manager, event_window));
}

CPimSource::CPimSource(platform::IUnknown* manager, platform::HWND event_window)
    : manager_(manager), event_window_(event_window) {}

platform::HRESULT CPimSource::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  return manager_ ? manager_->QueryInterface(iid, object) : platform::E_NOINTERFACE;
}

std::uint32_t CPimSource::AddRef() {
  return references_.Increment();
}

std::uint32_t CPimSource::Release() {
  // The count is kept in a local because references_ is gone once the object has deleted itself.
  const std::uint32_t remaining = references_.Decrement();
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

platform::HRESULT CPimSource::Logon() {
  RETURN_IF_FAILED(platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED));
  // Set only after a successful initialisation, so that Shutdown balances exactly that one. A
  // failure further down leaves it set, and Shutdown is still needed.
  com_initialized_ = true;
  platform::RefPtr<platform::IPOutlookApp2> application;
  RETURN_IF_FAILED(platform::CoCreateInstance(platform::CLSID_Application, nullptr, platform::CLSCTX_INPROC_SERVER,
                                              platform::IPOutlookApp2::kIid, application.PutVoid()));
  const platform::HRESULT result = application->Logon(event_window_);
  if (platform::Failed(result)) {
    // The outcome of the logoff is dropped so that the caller sees why the logon failed.
    static_cast<void>(application->Logoff());
    return result;
  }
  const platform::CriticalSectionLock lock(lock_);
  // Stored only after the logon has succeeded, so GetApplication and SetFolderNotifications see
  // either null or a logged-on object.
  application_ = std::move(application);
  return platform::S_OK;
}

platform::HRESULT CPimSource::GetApplication(platform::IPOutlookApp2** application) {
  if (!application) {
    return platform::E_POINTER;
  }
  const platform::CriticalSectionLock lock(lock_);
  *application = nullptr;
  if (!application_) {
    return platform::E_UNEXPECTED;
  }
  application_.CopyTo(application);
  return platform::S_OK;
}

// Both callers hold lock_. The setting belongs to the folder, not to a sink: the default folder is
// fetched, asked for its item interface, and given one property holding `flags` as passed.
platform::HRESULT CPimSource::SetFolderNotifications(platform::DWORD folder_id, platform::DWORD flags) {
  if (!application_) {
    return platform::E_UNEXPECTED;
  }
  platform::RefPtr<platform::IFolder> folder;
  RETURN_IF_FAILED(application_->GetDefaultFolder(folder_id, folder.Put()));
  platform::RefPtr<platform::IItem> settings;
  RETURN_IF_FAILED(folder.As(&settings));
  platform::CEPROPVAL value;
  value.propid = platform::kPimFolderNotifications;
  value.found = true;
  value.integer = flags;
  return settings->SetProps(std::span<const platform::CEPROPVAL>(&value, 1));
}

platform::HRESULT CPimSource::Subscribe(IPimSink* sink, platform::DWORD folder_id, platform::DWORD flags,
                                        PimSubscription* subscription) {
  if (!sink) {
    return platform::E_INVALIDARG;
  }
  // Taken before the lock and therefore let go after it, so a last release here does not run the
  // sink's code under the lock.
  const platform::RefPtr<IPimSink> hold(sink);
  const platform::CriticalSectionLock lock(lock_);
  // Done before the entry is added, so a folder that cannot be set up gains no subscription.
  const platform::HRESULT result = SetFolderNotifications(folder_id, flags);
  if (platform::Failed(result)) {
    // Also withdraws an earlier subscription of the same sink: its folder may now be half set.
    static_cast<void>(Unsubscribe(sink));
    return result;
  }
  const PimSubscription id = SubscriptionIdOf(sink);
  // The same sink may be listed more than once, for instance for two folders. Its entries then
  // share one id, and each Unsubscribe removes the oldest of them.
  subscriptions_.push_back(Subscription{id, hold, folder_id});
  if (subscription) {
    *subscription = id;
  }
  return platform::S_OK;
}

platform::HRESULT CPimSource::Unsubscribe(IPimSink* sink) {
  // Declared before the lock: the sink's last reference, if this is it, goes after the lock is left.
  Subscription removed;
  const platform::CriticalSectionLock lock(lock_);
  // A null sink matches nothing, because Subscribe refuses null, and so ends in E_INVALIDARG.
  const auto found = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                  [sink](const Subscription& held) { return held.sink.Get() == sink; });
  if (found == subscriptions_.end()) {
    return platform::E_INVALIDARG;
  }
  removed = std::move(*found);
  subscriptions_.erase(found);
  // The queue gets a copy: `removed` is still needed for its folder id below, and keeps the sink
  // alive if the queue is emptied at once.
  release_queue_.push_back(removed);
  // If the message cannot be posted, nothing would prompt the release, so the queue is emptied
  // here.
  if (!platform::PostMessage(event_window_, MSG_POOM_RELEASE, 0, 0)) {
    ReleaseQueued();
  }
  // With two sinks on a folder, removing the first leaves notifications on and removing the second
  // writes kPimNotifyNone. If that write fails, its error is returned although the subscription is
  // already gone.
  if (FolderHasSubscription(removed.folder_id)) {
    return platform::S_OK;
  }
  return SetFolderNotifications(removed.folder_id, platform::kPimNotifyNone);
}

bool CPimSource::FolderHasSubscription(platform::DWORD folder_id) const {
  return std::any_of(subscriptions_.begin(), subscriptions_.end(),
                     [folder_id](const Subscription& held) { return held.folder_id == folder_id; });
}

bool CPimSource::IsSubscribed(PimSubscription id, const IPimSink* sink) const {
  // The sink is compared as well as the id, since two addresses that differ only in the top byte
  // give the same id.
  return std::any_of(subscriptions_.begin(), subscriptions_.end(),
                     [id, sink](const Subscription& held) { return held.id == id && held.sink.Get() == sink; });
}

platform::LRESULT CPimSource::OnPoomMessage(platform::UINT message, platform::WPARAM item_id,
                                            platform::LPARAM folder_id) {
  const auto folder = static_cast<platform::DWORD>(folder_id);
  const platform::CriticalSectionLock lock(lock_);
  // A sink may subscribe or unsubscribe during its call: walk a copy, and skip one removed meanwhile.
  std::vector<Subscription> targets;
  std::copy_if(subscriptions_.begin(), subscriptions_.end(), std::back_inserter(targets),
               [folder](const Subscription& held) { return held.folder_id == folder; });
  for (const Subscription& target : targets) {
    // If A, B and C are subscribed and A's call removes B, B is skipped and C is still called. A
    // sink added during the walk is not in the copy and waits for the next message.
    if (IsSubscribed(target.id, target.sink.Get())) {
      static_cast<void>(target.sink->OnPimNotify(target.id, message, static_cast<platform::CEOID>(item_id), folder));
    }
  }
  return 0;
}

void CPimSource::ReleaseQueued() {
  std::vector<Subscription> released;
  {
    const platform::CriticalSectionLock lock(lock_);
    // Swapping under the lock and destroying `released` after the inner block keeps the sinks'
    // final releases outside the hold taken here.
    released.swap(release_queue_);
  }
}

void CPimSource::Shutdown() {
  // Queued sinks go before COM is closed, as their release may still need it.
  ReleaseQueued();
  if (com_initialized_) {
    platform::CoUninitialize();
    com_initialized_ = false;
  }
}

}  // namespace home
