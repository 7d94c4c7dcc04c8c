#pragma once

// The descriptions of GridView and SoftKeyBar elements.

#include <cstdint>
#include <string_view>

#include "framework/core/layout/resource_with_events.h"

namespace framework {

// Bits of the grid's flag word.
constexpr std::uint32_t kGridHorizontalWrapAround = 0x1;
constexpr std::uint32_t kGridVerticalWrapAround = 0x2;
constexpr std::uint32_t kGridScrollable = 0x4;
constexpr std::uint32_t kGridHexagon = 0x8;
constexpr std::uint32_t kGridPaginatedScrolling = 0x10;

// -1: the layout leaves the count to the grid.
constexpr std::int32_t kGridCountUnset = -1;

class CResourceGridView final : public CResourceWithEvents {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceGridView");

  CResourceGridView() : CResourceWithEvents(ControlKind::kGridView) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceWithEvents::IsKindOf(type); }
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  std::int32_t GetColumns() const { return columns_; }
  std::int32_t GetRows() const { return rows_; }
  // kGrid* bits.
  std::uint32_t GetFlags() const { return flags_; }

 private:
  std::int32_t columns_ = kGridCountUnset;
  std::int32_t rows_ = kGridCountUnset;
  std::uint32_t flags_ = 0;
};

class CResourceSoftKeyBar final : public CResourceWithEvents {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceSoftKeyBar");

  CResourceSoftKeyBar() : CResourceWithEvents(ControlKind::kSoftKeyBar) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceWithEvents::IsKindOf(type); }
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  bool GetSK1Enabled() const { return sk1_enabled_; }
  bool GetSK2Enabled() const { return sk2_enabled_; }

 private:
  bool sk1_enabled_ = true;
  bool sk2_enabled_ = true;
};

}  // namespace framework
