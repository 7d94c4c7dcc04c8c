#include "framework/core/layout/resource_with_events.h"

namespace framework {

namespace {

constexpr std::array<std::uint32_t, kSoftKeyMenuItems> kMenuItemAttributes{
    AttributeName(u"OnSK2Item1"),  AttributeName(u"OnSK2Item2"),  AttributeName(u"OnSK2Item3"),
    AttributeName(u"OnSK2Item4"),  AttributeName(u"OnSK2Item5"),  AttributeName(u"OnSK2Item6"),
    AttributeName(u"OnSK2Item7"),  AttributeName(u"OnSK2Item8"),  AttributeName(u"OnSK2Item9"),
    AttributeName(u"OnSK2Item10"), AttributeName(u"OnSK2Item11"), AttributeName(u"OnSK2Item12"),
    AttributeName(u"OnSK2Item13"), AttributeName(u"OnSK2Item14"), AttributeName(u"OnSK2Item15"),
    AttributeName(u"OnSK2Item16")};

platform::HRESULT CopyHandler(const CInlineString& source, CInlineString* handler) {
  if (!handler) {
    return platform::E_INVALIDARG;
  }
  return handler->Assign(source.View()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

}  // namespace

CResourceWithEvents::CResourceWithEvents(ControlKind kind) : CResourceControl(kind) {}

bool CResourceWithEvents::IsKindOf(TypeId type) const {
  return type == kTypeId || CResourceControl::IsKindOf(type);
}

platform::HRESULT CResourceWithEvents::GetSK1Handler(CInlineString* handler) const {
  return CopyHandler(sk1_, handler);
}

platform::HRESULT CResourceWithEvents::GetSK2Handler(CInlineString* handler) const {
  return CopyHandler(sk2_, handler);
}

platform::HRESULT CResourceWithEvents::GetSK2ItemHandler(std::size_t index, CInlineString* handler) const {
  if (index >= kSoftKeyMenuItems) {
    return platform::E_INVALIDARG;
  }
  return CopyHandler(items_[index], handler);
}

platform::HRESULT CResourceWithEvents::ParseSoftKeyAttributes(const IResourceNode& node) {
  node.GetStringAttribute(AttributeName(u"OnSK1"), &sk1_);
  node.GetStringAttribute(AttributeName(u"OnSK2"), &sk2_);
  for (std::size_t i = 0; i < kSoftKeyMenuItems; ++i) {
    CInlineString handler;
    if (platform::Succeeded(node.GetStringAttribute(kMenuItemAttributes[i], &handler)) && !handler.IsEmpty()) {
      items_[i].Swap(handler);
    }
  }
  return platform::S_OK;
}

}  // namespace framework
