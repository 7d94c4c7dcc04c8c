#pragma once

// The event manager's source for the contacts and calendar store: one application object per event
// manager, logged on with the event window, and the store's item messages handed to the sinks subscribed
// to the item's folder, on the UI thread. Clients get IPimSource from the event manager by QueryInterface.
//
// Subscribe and Unsubscribe may be called from any thread; sinks are called on the UI thread under the
// source's lock, so a sink may subscribe or unsubscribe itself.

#include <cstdint>

#include "platform/base/guid.h"
#include "platform/base/unknown.h"
#include "platform/pim/pim.h"

namespace home {

// Names a subscription to its sink.
using PimSubscription = std::uint32_t;

class IPimSink : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xB925A0BC, 0x3E8A, 0x4878, {0xA7, 0xE1, 0x3E, 0x6F, 0x66, 0x7E, 0x20, 0xB4}};

  // An item of `folder_id` (platform::kPimFolder*) was created, deleted or changed: `message` is one of
  // the platform::kPimItem* messages, `item_id` the item's object id. The result is ignored.
  virtual platform::HRESULT OnPimNotify(PimSubscription subscription, platform::UINT message, platform::CEOID item_id,
                                        platform::DWORD folder_id) = 0;

 protected:
  ~IPimSink() = default;
};

class IPimSource : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x7D9703CD, 0xD92F, 0x4FAE, {0xB8, 0x51, 0xE8, 0x47, 0x4E, 0xC6, 0x90, 0x62}};

  // The store's application object, with a reference added for the caller; E_UNEXPECTED when there is none.
  virtual platform::HRESULT GetApplication(platform::IPOutlookApp2** application) = 0;
  // Subscribes `sink` (a reference held) to the items of `folder_id` and switches that folder's
  // notifications to `flags` (platform::kPimNotify* bits). A sink subscribes once. E_INVALIDARG without a
  // sink; when the folder cannot be opened or configured the failure is returned and the sink's
  // subscriptions are withdrawn. `subscription` may be null.
  virtual platform::HRESULT Subscribe(IPimSink* sink, platform::DWORD folder_id, platform::DWORD flags,
                                      PimSubscription* subscription) = 0;
  // Withdraws the sink's first subscription: it gets no item message after this returns, and is released
  // on the UI thread. When no other subscription names the folder, its notifications are switched off,
  // and that switch's result is returned. E_INVALIDARG for a sink without a subscription.
  virtual platform::HRESULT Unsubscribe(IPimSink* sink) = 0;
  // Releases the withdrawn sinks; called by the event manager's shutdown on the UI thread.
  virtual void Shutdown() = 0;

 protected:
  ~IPimSource() = default;
};

}  // namespace home
