#pragma once

// `ComObject<Interfaces...>` implements IUnknown for a class that offers the given interfaces: an atomic
// count that starts at one, QueryInterface over the listed ids, and deletion at zero.
//
//   class Decoder final : public ComObject<IImagingFactory> { ... };
//   RefPtr<Decoder> decoder = MakeRef<Decoder>();

#include <cstdint>

#include "platform/base/reference_count.h"
#include "platform/base/unknown.h"

namespace platform {

template <typename... Interfaces>
class ComObject : public Interfaces... {
 public:
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) {
      return E_POINTER;
    }
    *object = nullptr;
    if (iid == IUnknown::kIid) {
      *object = static_cast<IUnknown*>(static_cast<First*>(this));
    } else {
      static_cast<void>(((iid == Interfaces::kIid ? (*object = static_cast<Interfaces*>(this), true) : false) || ...));
    }
    if (!*object) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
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
  ComObject() = default;
  virtual ~ComObject() = default;

 private:
  template <typename Head, typename...>
  struct FirstOf {
    using Type = Head;
  };
  using First = typename FirstOf<Interfaces...>::Type;

  ReferenceCount count_;
};

}  // namespace platform
