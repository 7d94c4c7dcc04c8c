#include "framework/core/layout/resource_grid_view.h"

#include <array>

namespace framework {

namespace {

struct GridFlagAttribute {
  std::uint32_t name;
  std::uint32_t bit;
};

constexpr std::array kGridFlagAttributes{
    GridFlagAttribute{AttributeName(u"Scrollable"), kGridScrollable},
    GridFlagAttribute{AttributeName(u"HorizontalWrapAround"), kGridHorizontalWrapAround},
    GridFlagAttribute{AttributeName(u"VerticalWrapAround"), kGridVerticalWrapAround},
    GridFlagAttribute{AttributeName(u"HexagonGrid"), kGridHexagon},
    GridFlagAttribute{AttributeName(u"PaginatedScrolling"), kGridPaginatedScrolling}};

}  // namespace

platform::HRESULT CResourceGridView::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  node.GetIntAttribute(AttributeName(u"Columns"), &columns_);
  node.GetIntAttribute(AttributeName(u"Rows"), &rows_);
  for (const GridFlagAttribute& attribute : kGridFlagAttributes) {
    bool set = false;
    if (platform::Succeeded(node.GetBoolAttribute(attribute.name, &set))) {
      flags_ = set ? (flags_ | attribute.bit) : (flags_ & ~attribute.bit);
    }
  }
  RETURN_IF_FAILED(ParseSoftKeyAttributes(node));
  return ParseCommonAttributes(node);
}

platform::HRESULT CResourceSoftKeyBar::ParseAttributes(const IResourceNode& node, std::u16string_view /*base_folder*/) {
  node.GetBoolAttribute(AttributeName(u"SK1Enabled"), &sk1_enabled_);
  node.GetBoolAttribute(AttributeName(u"SK2Enabled"), &sk2_enabled_);
  RETURN_IF_FAILED(ParseSoftKeyAttributes(node));
  return ParseCommonAttributes(node);
}

}  // namespace framework
