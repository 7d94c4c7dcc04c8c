#pragma once

// The listeners of an asynchronous image request. A listener is told the decoded image object (valid for
// the call; a listener that keeps it adds its own reference) and the source name of the request; its
// answer is ignored.
//
// The event is shared by reference count between the request that fills it and every requester that
// added a listener, so a requester can withdraw its listener after the request is gone (completed,
// dropped by a failed decode or by CResourceManager::ClearCaches). Its listeners are added, removed and
// called on the UI thread only; the decoding thread only holds and releases the request's reference.

#include <string_view>

#include "framework/core/base/delegate.h"
#include "framework/core/base/event.h"
#include "framework/core/base/ref_counted.h"
#include "platform/lattice/lattice.h"

namespace framework {

using ImageListener = CDelegate<platform::ILatticeImage*, std::u16string_view>;

class CImageListenerEvent final : public CRefCounted {
 public:
  CImageListenerEvent() = default;

  CEvent<platform::ILatticeImage*, std::u16string_view>& Listeners() { return listeners_; }

 private:
  ~CImageListenerEvent() override = default;

  CEvent<platform::ILatticeImage*, std::u16string_view> listeners_;
};

}  // namespace framework
