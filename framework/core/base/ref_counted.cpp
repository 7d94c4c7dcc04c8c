#include "framework/core/base/ref_counted.h"

namespace framework {

std::uint32_t CRefCounted::AddRef() {
  return count_.Increment();
}

std::uint32_t CRefCounted::Release() {
  const std::uint32_t remaining = count_.Decrement();
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

platform::HRESULT CRefCounted::QueryInterface(const platform::IID& /*iid*/, void** object) {
  if (object) {
    *object = nullptr;
  }
  return platform::E_NOINTERFACE;
}

}  // namespace framework
