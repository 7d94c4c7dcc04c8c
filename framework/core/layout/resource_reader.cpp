#include "framework/core/layout/resource_reader.h"

#include <utility>

#include "framework/core/element/resource_paths.h"
#include "framework/core/layout/resource_parse_context.h"
#include "framework/core/layout/resource_type_registry.h"
#include "framework/core/layout/xml_resource_parser.h"

namespace framework {

namespace {

constexpr std::u16string_view kFormElement = u"Form";
constexpr std::u16string_view kCanvasElement = u"Canvas";

}  // namespace

platform::HRESULT CResourceReader::SetTypeRegistry(const CResourceTypeRegistry* registry) {
  if (!registry) {
    return platform::E_INVALIDARG;
  }
  registry_ = registry;
  return platform::S_OK;
}

platform::HRESULT CResourceReader::Load(std::u16string_view file_name, ReaderFlags flags) {
  if (file_name.empty()) {
    return platform::E_INVALIDARG;
  }
  // Every description takes the folder while it reads its attributes, whatever the flag.
  RETURN_IF_FAILED(GetResourceBaseFolder(&base_folder_));
  const bool prepend =
      (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(ReaderFlags::kPrependBaseFolder)) != 0;
  if (!file_name_.Assign(prepend ? base_folder_.View() : std::u16string_view()) || !file_name_.Append(file_name)) {
    return platform::E_OUTOFMEMORY;
  }
  CResourceParseContext context(registry_, base_folder_.View());
  RETURN_IF_FAILED(context.PushElementHandler(platform::RefPtr<CResourceControl>(this)));
  return ParseLayoutFile(file_name_.View(), &context);
}

CResourceForm* CResourceReader::GetForm() const {
  for (const platform::RefPtr<CResourceControl>& child : GetChildren()) {
    if (child->IsKindOf(CResourceForm::kTypeId)) {
      return static_cast<CResourceForm*>(child.Get());
    }
  }
  return nullptr;
}

platform::HRESULT CResourceReader::OnChildElement(CResourceParseContext* context, const IResourceNode* node) {
  if (!node || node->GetNodeType() != ResourceNodeType::kElement) {
    return platform::S_OK;
  }
  if (!context) {
    return platform::E_INVALIDARG;
  }
  std::u16string_view name;
  RETURN_IF_FAILED(node->GetName(&name));
  if (!TextEquals(name, kFormElement, CaseRule::kIgnore) && !TextEquals(name, kCanvasElement, CaseRule::kIgnore)) {
    return platform::S_OK;
  }
  platform::RefPtr<CResourceControl> resource;
  RETURN_IF_FAILED(CreateResourceForElement(context->GetLocalRegistry(), name, &resource));
  RETURN_IF_FAILED(resource->Load(context, *node));
  if (platform::Failed(AppendChild(resource))) {
    return platform::E_FAIL;
  }
  if (!resource->IsKindOf(CResourceForm::kTypeId)) {
    return platform::E_UNEXPECTED;
  }
  return NameFormAfterFile(static_cast<CResourceForm*>(resource.Get()));
}

platform::HRESULT CResourceReader::NameFormAfterFile(CResourceForm* form) const {
  CInlineString name;
  if (platform::Failed(GetFileNameWithoutExtension(file_name_.View(), &name))) {
    return platform::S_OK;
  }
  return form->SetNameIfEmpty(name.View());
}

}  // namespace framework
