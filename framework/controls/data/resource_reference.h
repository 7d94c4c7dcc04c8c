#pragma once

// A resource reference names a resource inside a resource module (module file name, resource id as text,
// index, resource type name) instead of carrying it. It travels as the object of a VT_UNKNOWN cell, and
// a bound text or image loads what it names. Immutable once made; any thread may add or release
// references. The strings belong to the object and stay valid while the caller holds a reference.

#include <cstdint>

#include "platform/base/hresult.h"
#include "platform/base/unknown.h"

namespace framework {

class IResourceReference : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x20BC2EBD, 0x5093, 0x40A4, {0xB3, 0x90, 0x46, 0x64, 0xBC, 0xD8, 0xF2, 0x45}};

  virtual const char16_t* GetModule() = 0;
  virtual const char16_t* GetResourceId() = 0;
  // 0 when the resource has no index.
  virtual std::int32_t GetIndex() = 0;
  virtual const char16_t* GetResourceType() = 0;

 protected:
  ~IResourceReference() = default;
};

// A new reference holding copies of the texts (null is empty) with one reference for the caller.
// E_OUTOFMEMORY, with `reference` untouched, when the object or a copy cannot be made.
platform::HRESULT CreateResourceReference(const char16_t* module, const char16_t* resource_id, std::int32_t index,
                                          const char16_t* resource_type, IResourceReference** reference);

}  // namespace framework
