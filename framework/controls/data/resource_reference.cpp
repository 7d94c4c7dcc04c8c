#include "framework/controls/data/resource_reference.h"

#include <new>

#include "framework/core/base/inline_string.h"
#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"

namespace framework {
namespace {

class CResourceReference final : public platform::ComObject<IResourceReference> {
 public:
  CResourceReference() = default;

  // False when a copy could not get its memory.
  bool Assign(const char16_t* module, const char16_t* resource_id, std::int32_t index, const char16_t* resource_type) {
    index_ = index;
    return module_.Assign(module) && resource_id_.Assign(resource_id) && resource_type_.Assign(resource_type);
  }

  const char16_t* GetModule() override { return module_.Get(); }
  const char16_t* GetResourceId() override { return resource_id_.Get(); }
  std::int32_t GetIndex() override { return index_; }
  const char16_t* GetResourceType() override { return resource_type_.Get(); }

 private:
  ~CResourceReference() override = default;

  CInlineString module_;
  CInlineString resource_id_;
  CInlineString resource_type_;
  std::int32_t index_ = 0;
};

}  // namespace

platform::HRESULT CreateResourceReference(const char16_t* module, const char16_t* resource_id, std::int32_t index,
                                          const char16_t* resource_type, IResourceReference** reference) {
  auto* created = new (std::nothrow) CResourceReference();
  if (!created) {
    return platform::E_OUTOFMEMORY;
  }
  auto owned = platform::RefPtr<CResourceReference>::Adopt(created);
  if (!owned->Assign(module, resource_id, index, resource_type)) {
    return platform::E_OUTOFMEMORY;
  }
  *reference = owned.Detach();
  return platform::S_OK;
}

}  // namespace framework
