#pragma once

// CResourceReader: loads one layout file into a tree of descriptions and then builds the runtime controls
// from it. The reader is itself a description whose children are the top-level descriptions of the file:
// the root Form or Canvas, whose description is appended as soon as its attributes are read. A root of
// any other kind yields no form description; that alone is no failure of the read (the form's load fails
// when no form came of it).
//
//   auto reader = MakeRef<CResourceReader>();
//   RETURN_IF_FAILED(reader->SetTypeRegistry(canvas_registry));
//   RETURN_IF_FAILED(reader->Load(file_name, ReaderFlags::kNone));
//   RETURN_IF_FAILED(reader->CreateChildControls(owner, form));
//
// After a failed load the reader keeps what was read before the failure; build nothing from it. UI thread.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/layout/resource_control.h"
#include "framework/core/layout/resource_form.h"

namespace framework {

class CResourceTypeRegistry;

enum class ReaderFlags : std::uint32_t {
  kNone = 0,
  // The file name is relative to the resource base folder.
  kPrependBaseFolder = 0x1,
};

class CResourceReader final : public CResourceControl {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceReader");

  CResourceReader() : CResourceControl(ControlKind::kControl) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceControl::IsKindOf(type); }

  // The registry consulted before the global one; it must outlive the load. E_INVALIDARG for null.
  platform::HRESULT SetTypeRegistry(const CResourceTypeRegistry* registry);

  // Reads the file. E_INVALIDARG for an empty name; the open error as an HRESULT for a missing file; the
  // XML reader's error for a malformed document; E_FAIL for an element name that no registry knows or for
  // content after the root ended; the failures of the descriptions' attribute readers.
  platform::HRESULT Load(std::u16string_view file_name, ReaderFlags flags);
  using CResourceControl::Load;

  // The description of the root form; null when the file had none.
  CResourceForm* GetForm() const;

  // The document-level handler: takes a root Form or Canvas and passes over everything else.
  platform::HRESULT OnChildElement(CResourceParseContext* context, const IResourceNode* node) override;

 private:
  // Names a form without ID after the file.
  platform::HRESULT NameFormAfterFile(CResourceForm* form) const;

  CInlineString file_name_;
  CInlineString base_folder_;
  const CResourceTypeRegistry* registry_ = nullptr;
};

}  // namespace framework
