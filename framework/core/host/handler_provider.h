#pragma once

// Handler providers: the objects behind the "provider:method" handler texts of layout files. A provider
// registered with a canvas makes the handler objects that the canvas's layouts bind to events
// (framework/core/element/event_handler.h). Reference counted; UI thread only.

#include <string_view>

#include "framework/core/base/list.h"
#include "framework/core/element/event_handler.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace framework {

class IHandlerProvider {
 public:
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;
  // The name that handler texts use; matched ignoring case.
  virtual std::u16string_view GetName() = 0;
  // A new handler with one reference for the caller, or null when none can be made.
  virtual platform::RefPtr<IEventHandler> CreateHandler() = 0;

 protected:
  ~IHandlerProvider() = default;
};

// Providers in registration order, each held with a reference.
class CHandlerProviderList {
 public:
  // E_INVALIDARG for null, E_OUTOFMEMORY when the list cannot grow.
  platform::HRESULT Add(IHandlerProvider* provider);

  // A handler of the first provider named `name`: E_FAIL when none is, E_OUTOFMEMORY when it made none.
  // `handler` is cleared first.
  platform::HRESULT CreateHandler(std::u16string_view name, platform::RefPtr<IEventHandler>* handler) const;

 private:
  CList<platform::RefPtr<IHandlerProvider>> providers_;
};

// Splits "provider:method" (a missing method is empty, further parts are ignored), has the provider
// make a handler and binds the method; the caller owns the handler. E_INVALIDARG for a null out, E_FAIL
// for a text without a provider name or a provider `providers` does not know, else the provider's or
// BindMethod's failure.
platform::HRESULT ResolveEventHandler(const CHandlerProviderList& providers, std::u16string_view text,
                                      platform::RefPtr<IEventHandler>* handler);

}  // namespace framework
