#pragma once

// CComponent: the root of every framework object (controls, data sets, data sources). It carries the
// reference count, the object's name with its HashString, and the class type test. The count starts at
// one, owned by the creator, and changes atomically; the name is used on the UI thread only.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/base/reference_count.h"
#include "framework/core/base/type_id.h"
#include "platform/base/hresult.h"

namespace framework {

class CComponent {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CComponent");

  CComponent(const CComponent&) = delete;
  CComponent& operator=(const CComponent&) = delete;

  // Each answers the new count; the last Release deletes the object.
  virtual std::uint32_t AddRef();
  virtual std::uint32_t Release();
  virtual std::uint32_t GetRefCount() const;

  // Never null; empty until a name is set.
  virtual const char16_t* GetName() const;
  // E_OUTOFMEMORY keeps the old name.
  virtual platform::HRESULT SetName(std::u16string_view name);
  // HashString of the name; 0 until a name is set.
  virtual std::uint32_t GetNameHash() const;
  // Takes the other's name; E_INVALIDARG for null.
  virtual platform::HRESULT CopyName(const CComponent* other);
  // True for the type id of the object's class and of each of its bases.
  virtual bool IsKindOf(TypeId type) const;

 protected:
  CComponent() = default;
  virtual ~CComponent() = default;

 private:
  ReferenceCount count_;
  CInlineString name_;
  std::uint32_t name_hash_ = 0;
};

}  // namespace framework
