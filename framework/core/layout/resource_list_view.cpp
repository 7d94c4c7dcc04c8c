#include "framework/core/layout/resource_list_view.h"

namespace framework {

bool CResourceListView::IsKindOf(TypeId type) const {
  return type == kTypeId || CResourceWithEvents::IsKindOf(type);
}

platform::HRESULT CResourceListView::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  ParseSizeOnly(node);
  node.GetBoolAttribute(AttributeName(u"VibrateOnBump"), &vibrate_on_bump_);
  RETURN_IF_FAILED(node.GetIntAttribute(AttributeName(u"Columns"), &columns_));
  RETURN_IF_FAILED(node.GetIntAttribute(AttributeName(u"Rows"), &rows_));
  RETURN_IF_FAILED(node.GetIntAttribute(AttributeName(u"ItemWidth"), &item_size_.cx));
  RETURN_IF_FAILED(node.GetIntAttribute(AttributeName(u"ItemHeight"), &item_size_.cy));
  RETURN_IF_FAILED(ParseSoftKeyAttributes(node));
  return ParseCommonAttributes(node);
}

platform::HRESULT CResourceHorizontalListView::ParseAttributes(const IResourceNode& node,
                                                               std::u16string_view /*base_folder*/) {
  ParseSizeOnly(node);
  RETURN_IF_FAILED(node.GetIntAttribute(AttributeName(u"Columns"), &columns_));
  RETURN_IF_FAILED(node.GetIntAttribute(AttributeName(u"ItemWidth"), &item_size_.cx));
  RETURN_IF_FAILED(node.GetIntAttribute(AttributeName(u"ItemHeight"), &item_size_.cy));
  RETURN_IF_FAILED(node.GetBoolAttribute(AttributeName(u"GearedScrolling"), &geared_scrolling_));
  RETURN_IF_FAILED(node.GetBoolAttribute(AttributeName(u"ShortList"), &short_list_));
  RETURN_IF_FAILED(ParseSoftKeyAttributes(node));
  return ParseCommonAttributes(node);
}

}  // namespace framework
