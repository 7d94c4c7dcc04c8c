/*
 * Reads a layout element's attributes and children into a counted description, from which runtime
 * controls are created later. Load parses the attributes and then pushes the description onto the
 * parse context as the handler of the element's content. Child elements arriving there are created
 * by name, loaded the same way and appended, which grows the tree. Events have to be registered
 * before the attributes are parsed, because parsing fills only the entries already in the event
 * table.
 */
#include "framework/core/layout/resource_control.h"

#include <utility>

#include "framework/core/base/hash_string.h"
#include "framework/core/element/control.h"
#include "framework/core/layout/resource_parse_context.h"
#include "framework/core/layout/resource_type_registry.h"
#include "platform/locale/locale.h"

namespace framework {

namespace {

constexpr std::u16string_view kFastScaling = u"Fast";

}  // namespace

std::uint32_t CResourceElement::AddRef() {
  return count_.Increment();
}

std::uint32_t CResourceElement::Release() {
  // The count is kept in a local because `delete this` destroys the member; nothing may touch the
  // object after that. Descriptions must therefore live on the heap.
  const std::uint32_t count = count_.Decrement();
  if (count == 0) {
    delete this;
  }
  return count;
}

std::uint32_t CResourceElement::GetRefCount() const {
  return count_.Get();
}

bool CResourceElement::IsKindOf(TypeId type) const {
  return type == kTypeId;
}

platform::HRESULT CResourceElement::SetName(std::u16string_view name) {
  // The hash changes only after the name was stored, so a failed copy leaves name and hash
  // matching each other.
  if (!name_.Assign(name)) {
    return platform::E_OUTOFMEMORY;
  }
  name_hash_ = HashString(name);
  return platform::S_OK;
}

CResourceControl::CResourceControl(ControlKind kind) : kind_(kind) {
  for (const std::u16string_view name : kCommonEventNames) {
    // A table that cannot grow answers every lookup with E_OUTOFMEMORY, which is the report.
    RegisterEvent(name);
  }
}

platform::RefPtr<CControl> CResourceControl::CreateControl() const {
  return CreateControlOfKind(kind_);
}

bool CResourceControl::IsKindOf(TypeId type) const {
  return type == kTypeId || CResourceElement::IsKindOf(type);
}

platform::HRESULT CResourceControl::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  return ParseCommonAttributes(node);
}

platform::HRESULT CResourceControl::Load(CResourceParseContext* context, const IResourceNode& node) {
  if (!context) {
    return platform::E_INVALIDARG;
  }
  // A failure here ends the load before anything is pushed, so the context never holds a handler
  // whose attributes were refused.
  RETURN_IF_FAILED(ParseAttributes(node, context->GetBaseFolder()));
  // The RefPtr made from `this` adds a reference, which keeps the description alive while it is
  // the handler.
  return context->PushElementHandler(platform::RefPtr<CResourceControl>(this));
}

platform::HRESULT CResourceControl::OnChildElement(CResourceParseContext* context, const IResourceNode* node) {
  if (!node || node->GetNodeType() != ResourceNodeType::kElement) {
    return platform::S_OK;
  }
  return AddChildElement(context, *node);
}

platform::HRESULT CResourceControl::AddChildElement(CResourceParseContext* context, const IResourceNode& node) {
  if (!context) {
    return platform::E_INVALIDARG;
  }
  std::u16string_view name;
  RETURN_IF_FAILED(node.GetName(&name));
  platform::RefPtr<CResourceControl> child;
  RETURN_IF_FAILED(CreateResourceForElement(context->GetLocalRegistry(), name, &child));
  // The child is appended only after its Load succeeded; otherwise the local reference is dropped
  // and the failure goes up to the caller.
  RETURN_IF_FAILED(child->Load(context, node));
  return AppendChild(std::move(child));
}

platform::HRESULT CResourceControl::AppendChild(platform::RefPtr<CResourceControl> child) {
  if (!child) {
    return platform::E_INVALIDARG;
  }
  return children_.PushBack(std::move(child)) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CResourceControl::GetEventHandler(std::uint32_t event_hash, CInlineString* handler) const {
  if (!handler) {
    return platform::E_INVALIDARG;
  }
  // Tested before the lookup, since a table that failed to grow may lack registered events, and
  // their absence would be misreported as an unknown event.
  if (!events_.IsUsable()) {
    return platform::E_OUTOFMEMORY;
  }
  const auto entry = events_.Find(event_hash);
  if (entry == events_.End()) {
    return platform::E_INVALIDARG;
  }
  return handler->Assign(entry->value.View()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CResourceControl::RegisterEvent(std::u16string_view event_name) {
  return events_.Set(HashString(event_name), CInlineString());
}

// Failures are ignored. ParseCommonAttributes reads both values again and sets `has_size_` then.
void CResourceControl::ParseSizeOnly(const IResourceNode& node) {
  node.GetIntAttribute(AttributeName(u"Width"), &size_.cx);
  node.GetIntAttribute(AttributeName(u"Height"), &size_.cy);
}

platform::HRESULT CResourceControl::ParseRequiredSize(const IResourceNode& node) {
  RETURN_IF_FAILED(node.GetIntAttribute(AttributeName(u"Width"), &size_.cx));
  return node.GetIntAttribute(AttributeName(u"Height"), &size_.cy);
}

platform::HRESULT CResourceControl::ParseCommonAttributes(const IResourceNode& node) {
  bool visible = true;
  node.GetBoolAttribute(AttributeName(u"Visible"), &visible);
  // An explicit Visibility wins over Visible: Visible "False" alone gives 0.0, but together with
  // Visibility "0.5" the result is 0.5.
  if (platform::Failed(node.GetFloatAttribute(AttributeName(u"Visibility"), &visibility_))) {
    visibility_ = visible ? 1.0F : 0.0F;
  }
  node.GetIntAttribute(AttributeName(u"Left"), &position_.x);
  node.GetIntAttribute(AttributeName(u"Top"), &position_.y);
  // The flag tells a given opacity of 1.0 from the default of 1.0.
  if (platform::Succeeded(node.GetFloatAttribute(AttributeName(u"Opacity"), &opacity_))) {
    has_opacity_ = true;
  }
  CInlineString scaling;
  if (platform::Succeeded(node.GetStringAttribute(AttributeName(u"ScalingAlgorithm"), &scaling)) &&
      TextEquals(scaling.View(), kFastScaling, CaseRule::kIgnore)) {
    fast_scaling_ = true;
  }
  // Both reads are made before their results are combined; joining the calls with || would skip
  // Height whenever Width is present.
  const bool has_width = platform::Succeeded(node.GetIntAttribute(AttributeName(u"Width"), &size_.cx));
  const bool has_height = platform::Succeeded(node.GetIntAttribute(AttributeName(u"Height"), &size_.cy));
  has_size_ = has_size_ || has_width || has_height;
  if (platform::Succeeded(node.GetColorAttribute(AttributeName(u"Color"), &color_))) {
    has_color_ = true;
  }
  node.GetBoolAttribute(AttributeName(u"Clip"), &clip_);
  // ParseEventAttributes answers S_OK in every case, so the common attributes can fail only when
  // the ID cannot be copied.
  RETURN_IF_FAILED(ParseEventAttributes(node));
  return ParseId(node);
}

platform::HRESULT CResourceControl::ParseEventAttributes(const IResourceNode& node) {
  // Walks the registered events, not the node's attributes, so an attribute for an event this kind
  // did not register is passed over. Missing attributes are no error.
  for (auto& entry : events_) {
    // The event's name hash is also its attribute's.
    node.GetStringAttribute(entry.key, &entry.value);
  }
  return platform::S_OK;
}

platform::HRESULT CResourceControl::ParseId(const IResourceNode& node) {
  CInlineString id;
  // An element without an ID is valid and keeps the empty name and hash 0.
  if (platform::Failed(node.GetStringAttribute(AttributeName(u"ID"), &id))) {
    return platform::S_OK;
  }
  return SetName(id.View());
}

}  // namespace framework
