#pragma once

// CMapiSource: the event manager's messaging source (include/home/mapi_source.h). The manager makes one,
// logs it on with its event window, hands it out as IMapiSource and passes it the event window's
// MSG_MAPI_NOTIFY and MSG_MAPI_RELEASE messages; its shutdown shuts the source down.
//
// A withdrawn registration's advise sink moves to the release queue and is released when
// MSG_MAPI_RELEASE comes, or at shutdown; its envelopes hold their own references, so freeing the queue
// never frees a sink whose envelopes are still posted. The lock guards the advised list and the release
// queue; deliveries run under it on the UI thread.

#include <memory>
#include <vector>

#include "home/host/events/mapi_advise_sink.h"
#include "include/home/mapi_source.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/reference_count.h"
#include "platform/threads/critical_section.h"

namespace home {

class CMapiSource final : public IMapiSource {
 public:
  static platform::RefPtr<CMapiSource> New();

  // Forwarded to the event manager, which hands out this source as IMapiSource; before Logon only
  // E_NOINTERFACE.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  platform::HRESULT GetSession(platform::IMAPISession** session) override;
  platform::HRESULT Advise(IMapiSink* sink, platform::DWORD event_mask, MapiConnection* connection) override;
  platform::HRESULT Unadvise(MapiConnection connection) override;
  void Shutdown() override;

  // `manager` (not referenced) outlives the source. Initialises COM and MAPI and logs on; the first
  // failure is the result. Shutdown undoes what succeeded.
  platform::HRESULT Logon(platform::IUnknown* manager, platform::HWND event_window);
  // MSG_MAPI_NOTIFY's wParam: the consumer's result, 0 for a withdrawn registration or an envelope that
  // is not pending (one freed at shutdown, or a stray message).
  platform::HRESULT Deliver(platform::WPARAM envelope);
  // MSG_MAPI_RELEASE: releases the withdrawn advise sinks.
  void ReleaseQueued();

 private:
  CMapiSource();
  ~CMapiSource();

  platform::ReferenceCount references_;
  platform::IUnknown* manager_ = nullptr;
  platform::RefPtr<platform::IMAPISession> session_;
  std::vector<platform::RefPtr<CMapiAdviseSink>> advised_;
  std::vector<platform::RefPtr<CMapiAdviseSink>> release_queue_;
  platform::HWND event_window_;
  bool com_initialized_ = false;
  bool mapi_initialized_ = false;
  bool shut_down_ = false;
  std::shared_ptr<MapiEnvelopes> envelopes_;
  platform::CriticalSection lock_;
};

}  // namespace home
