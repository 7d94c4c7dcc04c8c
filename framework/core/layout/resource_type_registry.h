#pragma once

// The element-type registry: which description class an element name of a layout file makes. Names are
// matched ignoring case, in registration order. Every canvas carries a registry of its own that its
// layouts consult first; the global registry behind it holds the built-in kinds of the layout format,
// built on first use and destroyed by ReleaseResourceTypeRegistry (a later lookup builds it again).
//
// A registry is used on the UI thread; the global one is created and destroyed under a process lock.

#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/base/list.h"
#include "framework/core/base/ref_counted.h"
#include "framework/core/layout/resource_control.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"

namespace framework {

// Makes the descriptions of one element name.
class CResourceTypeFactory : public CRefCounted {
 public:
  // A new description with one reference for the caller; null when memory runs out.
  using Creator = platform::RefPtr<CResourceControl> (*)();

  // E_OUTOFMEMORY when the name cannot be copied; null `creator` gives E_INVALIDARG.
  static platform::HRESULT Create(std::u16string_view type_name, Creator creator,
                                  platform::RefPtr<CResourceTypeFactory>* factory);

  std::u16string_view GetTypeName() const { return type_name_.View(); }
  platform::RefPtr<CResourceControl> CreateResource() const { return creator_(); }

 private:
  explicit CResourceTypeFactory(Creator creator) : creator_(creator) {}

  CInlineString type_name_;
  Creator creator_;
};

class CResourceTypeRegistry {
 public:
  CResourceTypeRegistry() = default;
  CResourceTypeRegistry(const CResourceTypeRegistry&) = delete;
  CResourceTypeRegistry& operator=(const CResourceTypeRegistry&) = delete;

  // Appends `factory`, which the registry then holds. E_INVALIDARG for null, E_OUTOFMEMORY when the list
  // cannot grow.
  platform::HRESULT AddFactory(platform::RefPtr<CResourceTypeFactory> factory);

  // Registers the built-in element kinds once; a failure leaves the registry unregistered.
  platform::HRESULT RegisterBuiltInTypes();

  // A new description for `element_name`: E_FAIL when no factory has that name, E_OUTOFMEMORY when the
  // factory made none. `resource` is cleared first.
  platform::HRESULT CreateResource(std::u16string_view element_name,
                                   platform::RefPtr<CResourceControl>* resource) const;

 private:
  CList<platform::RefPtr<CResourceTypeFactory>> factories_;
  bool registered_ = false;
};

// The global registry, built and registered on first use; null when memory ran out (a later call tries
// again). Valid until ReleaseResourceTypeRegistry.
CResourceTypeRegistry* GetResourceTypeRegistry();
// Destroys the global registry; called when a canvas dies.
void ReleaseResourceTypeRegistry();

// A description for `element_name` from `local` (may be null), else from the global registry.
// E_INVALIDARG for a null `resource`; E_OUTOFMEMORY when the global registry cannot be had.
platform::HRESULT CreateResourceForElement(const CResourceTypeRegistry* local, std::u16string_view element_name,
                                           platform::RefPtr<CResourceControl>* resource);

}  // namespace framework
