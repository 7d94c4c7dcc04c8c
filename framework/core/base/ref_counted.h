#pragma once

// CRefCounted: the base of reference-counted objects that are not framework components. The count starts
// at one, owned by the creator, and changes atomically, so AddRef and Release may run on any thread;
// the last Release deletes the object. Held through platform::RefPtr.

#include <cstdint>

#include "framework/core/base/reference_count.h"
#include "platform/base/guid.h"
#include "platform/base/hresult.h"

namespace framework {

class CRefCounted {
 public:
  CRefCounted(const CRefCounted&) = delete;
  CRefCounted& operator=(const CRefCounted&) = delete;

  // Each answers the new count.
  virtual std::uint32_t AddRef();
  virtual std::uint32_t Release();
  // Offers no interface, IUnknown included: E_NOINTERFACE with `object` cleared.
  virtual platform::HRESULT QueryInterface(const platform::IID& iid, void** object);

 protected:
  CRefCounted() = default;
  virtual ~CRefCounted() = default;

 private:
  ReferenceCount count_;
};

}  // namespace framework
