#pragma once

// The root interface of reference-counted objects that cross a module's edge. An interface names its id
// as `static constexpr IID kIid`; `IidOf<T>()` reads it.

#include "platform/base/guid.h"
#include "platform/base/hresult.h"

namespace platform {

class IUnknown {
 public:
  static constexpr IID kIid{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

  // Hands out the interface `iid` with a reference added, or E_NOINTERFACE and a null `object`.
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  // Objects die through Release, never through delete on an interface.
  ~IUnknown() = default;
};

template <typename Interface>
constexpr const IID& IidOf() {
  return Interface::kIid;
}

}  // namespace platform
