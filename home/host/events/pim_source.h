#pragma once

// CPimSource: the event manager's source for the contacts and calendar store (include/home/pim_source.h).
// The manager makes one, logs it on with its event window, hands it out as IPimSource and passes it the
// store's item messages and MSG_POOM_RELEASE; its shutdown shuts the source down.
//
// A removed subscription's sink waits in the release queue until MSG_POOM_RELEASE comes (or shutdown),
// so that a sink that unsubscribes during its own call is not freed under it; it gets no item message
// after its removal. The lock guards the subscription list and the release queue; item messages are
// handed out under it on the UI thread.

#include <vector>

#include "include/home/pim_source.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/reference_count.h"
#include "platform/threads/critical_section.h"

namespace home {

class CPimSource final : public IPimSource {
 public:
  // `manager` (not referenced) outlives the source; the store will post to `event_window`.
  static platform::RefPtr<CPimSource> New(platform::IUnknown* manager, platform::HWND event_window);

  // Forwarded to the event manager, which hands out this source as IPimSource.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  platform::HRESULT GetApplication(platform::IPOutlookApp2** application) override;
  platform::HRESULT Subscribe(IPimSink* sink, platform::DWORD folder_id, platform::DWORD flags,
                              PimSubscription* subscription) override;
  platform::HRESULT Unsubscribe(IPimSink* sink) override;
  void Shutdown() override;

  // Initialises COM, makes the store's application object and logs it on with the event window. On a
  // failure the object is let go and the failure returned.
  platform::HRESULT Logon();
  // One of the store's item messages: every sink subscribed to `folder_id`, in order of subscription.
  platform::LRESULT OnPoomMessage(platform::UINT message, platform::WPARAM item_id, platform::LPARAM folder_id);
  // MSG_POOM_RELEASE: releases the removed sinks.
  void ReleaseQueued();

 private:
  struct Subscription {
    PimSubscription id = 0;
    platform::RefPtr<IPimSink> sink;
    platform::DWORD folder_id = 0;
  };

  CPimSource(platform::IUnknown* manager, platform::HWND event_window);
  ~CPimSource() = default;

  platform::HRESULT SetFolderNotifications(platform::DWORD folder_id, platform::DWORD flags);
  bool IsSubscribed(PimSubscription id, const IPimSink* sink) const;
  bool FolderHasSubscription(platform::DWORD folder_id) const;

  platform::ReferenceCount references_;
  platform::IUnknown* manager_;
  platform::RefPtr<platform::IPOutlookApp2> application_;
  std::vector<Subscription> subscriptions_;
  std::vector<Subscription> release_queue_;
  platform::HWND event_window_;
  bool com_initialized_ = false;
  platform::CriticalSection lock_;
};

}  // namespace home
