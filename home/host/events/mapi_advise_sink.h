#pragma once

// The stores' end of the MAPI source: CMapiAdviseSink is what the source registers with the session for
// one client sink. The stores call it on their own thread; it copies each notification of the batch into
// an envelope, keeps the envelope among the pending ones and posts it to the event window, where the
// source delivers it on the UI thread (CMapiSource::Deliver). An envelope holds a reference on its advise
// sink, so that a sink withdrawn and released by the source lives until its last envelope is gone.
//
// MapiEnvelopes is shared by the source and its advise sinks and has its own lock: the stores' thread
// never takes the source's lock. Once closed (the source's shutdown) it frees what it holds and refuses
// new envelopes, so that nothing posted to a dead window stays behind.

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "include/home/mapi_source.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/messaging/mapi.h"

namespace home {

class CMapiAdviseSink;

// One notification on its way to the UI thread.
struct MapiEnvelope {
  platform::RefPtr<CMapiAdviseSink> sink;
  platform::MapiNotification notification;
};

class MapiEnvelopes {
 public:
  // Keeps `envelope` and returns it; null when closed, and the envelope is then freed.
  MapiEnvelope* Add(std::unique_ptr<MapiEnvelope> envelope);
  // Hands back an envelope that Add kept, for delivery or for freeing; null for any other pointer.
  std::unique_ptr<MapiEnvelope> Take(const MapiEnvelope* envelope);
  // Frees every pending envelope and refuses later ones.
  void Close();

 private:
  std::mutex mutex_;
  bool closed_ = false;
  std::vector<std::unique_ptr<MapiEnvelope>> pending_;
};

class CMapiAdviseSink final : public RefCountedObject<platform::IMAPIAdviseSink> {
 public:
  // `consumer` is referenced; notifications go to `event_window` through `envelopes`.
  static platform::RefPtr<CMapiAdviseSink> New(IMapiSink* consumer, platform::HWND event_window,
                                               std::shared_ptr<MapiEnvelopes> envelopes);

  // On the stores' thread: one envelope per notification, posted in order. A failed post frees its
  // envelope, ends the batch and returns the failure; the envelopes posted before it stay posted.
  platform::DWORD OnNotify(std::span<const platform::MapiNotification> notifications) override;

  // The rest is the source's, under its lock.
  MapiConnection Connection() const { return connection_; }
  void SetConnection(MapiConnection connection) { connection_ = connection; }
  IMapiSink* Consumer() const { return consumer_.Get(); }
  bool IsActive() const { return active_.load(std::memory_order_acquire); }
  void Deactivate() { active_.store(false, std::memory_order_release); }

 private:
  CMapiAdviseSink(IMapiSink* consumer, platform::HWND event_window, std::shared_ptr<MapiEnvelopes> envelopes);
  ~CMapiAdviseSink() override = default;

  platform::HRESULT Post(const platform::MapiNotification& notification);

  MapiConnection connection_ = 0;
  platform::RefPtr<IMapiSink> consumer_;
  platform::HWND event_window_;
  std::atomic<bool> active_{true};
  std::shared_ptr<MapiEnvelopes> envelopes_;
};

}  // namespace home
