#pragma once

// The event manager's messaging source: one session over the message stores per event manager, and
// store notifications delivered on the UI thread. Clients get IMapiSource from the event manager by
// QueryInterface and register an IMapiSink; the stores notify on a thread of their own, and the source
// copies each notification there and posts it to the event window, so that the sink is called on the UI
// thread, once per notification and in the stores' order.
//
// Advise and Unadvise may be called from any thread; the sinks are called on the UI thread under the
// source's lock, so a sink may call Advise or Unadvise itself.

#include <cstdint>

#include "platform/base/guid.h"
#include "platform/base/unknown.h"
#include "platform/messaging/mapi.h"

namespace home {

using MapiConnection = platform::DWORD;

class IMapiSink : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x0944CDFC, 0xE2CA, 0x4028, {0xA6, 0xFF, 0x4B, 0xCA, 0x1B, 0x50, 0xBE, 0x4F}};

  // One notification of the registration `connection`; it is valid only during the call. The result is
  // handed back to the event window's dispatch and otherwise ignored.
  virtual platform::HRESULT OnMapiNotify(MapiConnection connection, const platform::MapiNotification& notification) = 0;

 protected:
  ~IMapiSink() = default;
};

class IMapiSource : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xE0798E2C, 0xBDDA, 0x41B2, {0xA5, 0x72, 0xF4, 0x34, 0x26, 0x06, 0x2D, 0x4C}};

  // The source's session, with a reference added for the caller; E_UNEXPECTED before the logon. After
  // Shutdown it is logged off, and the objects it opened go on working.
  virtual platform::HRESULT GetSession(platform::IMAPISession** session) = 0;
  // Registers `sink` (a reference held) for the events of `event_mask` (platform::EventMask bits) in
  // every store. E_INVALIDARG without a sink or `connection`; otherwise the session's failure, and then
  // nothing is kept.
  virtual platform::HRESULT Advise(IMapiSink* sink, platform::DWORD event_mask, MapiConnection* connection) = 0;
  // Withdraws a registration: no notification reaches its sink after this returns, also none already
  // posted. E_INVALIDARG for a connection that is not registered; on the session's failure nothing
  // changes. The sink is released on the UI thread.
  virtual platform::HRESULT Unadvise(MapiConnection connection) = 0;
  // Withdraws every registration, frees the notifications still posted and logs off. Called by the event
  // manager's shutdown on the UI thread; later calls do nothing.
  virtual void Shutdown() = 0;

 protected:
  ~IMapiSource() = default;
};

}  // namespace home
