#pragma once

// `RefCountedObject<Interfaces...>` gives the contract's interfaces that have no id of their own (views,
// page views, sinks) their reference count: it starts at one for the creator, changes atomically, and the
// last Release deletes the object. QueryInterface offers nothing, IUnknown included; a class that answers
// an interface overrides it.

#include <cstdint>

#include "platform/base/reference_count.h"
#include "platform/base/unknown.h"

namespace home {

template <typename... Interfaces>
class RefCountedObject : public Interfaces... {
 public:
  RefCountedObject(const RefCountedObject&) = delete;
  RefCountedObject& operator=(const RefCountedObject&) = delete;

  platform::HRESULT QueryInterface(const platform::IID& /*iid*/, void** object) override {
    if (!object) {
      return platform::E_POINTER;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }

  std::uint32_t AddRef() override { return count_.Increment(); }

  std::uint32_t Release() override {
    const std::uint32_t remaining = count_.Decrement();
    if (remaining == 0) {
      delete this;
    }
    return remaining;
  }

 protected:
  RefCountedObject() = default;
  virtual ~RefCountedObject() = default;

 private:
  platform::ReferenceCount count_;
};

}  // namespace home
