#include "framework/core/base/component.h"

namespace framework {

std::uint32_t CComponent::AddRef() {
  return count_.Increment();
}

std::uint32_t CComponent::Release() {
  const std::uint32_t remaining = count_.Decrement();
  if (remaining == 0) {
    delete this;
  }
  return remaining;
}

std::uint32_t CComponent::GetRefCount() const {
  return count_.Get();
}

const char16_t* CComponent::GetName() const {
  return name_.Get();
}

platform::HRESULT CComponent::SetName(std::u16string_view name) {
  if (!name_.Assign(name)) {
    return platform::E_OUTOFMEMORY;
  }
  name_hash_ = name_.Hash();
  return platform::S_OK;
}

std::uint32_t CComponent::GetNameHash() const {
  return name_hash_;
}

platform::HRESULT CComponent::CopyName(const CComponent* other) {
  if (!other) {
    return platform::E_INVALIDARG;
  }
  return SetName(other->GetName());
}

bool CComponent::IsKindOf(TypeId type) const {
  return type == kTypeId;
}

}  // namespace framework
