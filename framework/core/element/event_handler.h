#pragma once

// A handler object that a layout binds to a control's event by a "provider:method" string: a provider
// registered with the canvas creates it, BindMethod chooses the method, and every firing of the event
// calls Invoke. Reference counted; the control keeps one reference for as long as it lives (and so does
// every copy of the control that took the subscription). UI thread only.

#include <cstdint>
#include <string_view>

#include "framework/core/base/event_args.h"
#include "platform/base/hresult.h"

namespace framework {

class CControl;

class IEventHandler {
 public:
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;
  // A failure means the handler offers no such method.
  virtual platform::HRESULT BindMethod(std::u16string_view method) = 0;
  // Answers an event result (framework/core/base/event_result.h).
  virtual platform::HRESULT Invoke(CControl* sender, CEventArgs* args) = 0;

 protected:
  ~IEventHandler() = default;
};

// The callback of delegates bound to handler objects: handler->Invoke(sender, args).
platform::HRESULT InvokeHandler(IEventHandler* handler, CControl* sender, CEventArgs* args);

}  // namespace framework
