#pragma once

// The descriptions of the list elements: ListView and its variants FocusListView, SlateListView and
// QuartzListView, and HorizontalListView. Their item layout attributes are required: the first one
// missing (or too long to read) fails the load with E_FAIL.

#include <cstdint>
#include <string_view>

#include "framework/core/layout/resource_with_events.h"

namespace framework {

class CResourceListView : public CResourceWithEvents {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceListView");

  CResourceListView() : CResourceListView(ControlKind::kListView) {}

  bool IsKindOf(TypeId type) const override;
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  std::int32_t GetColumns() const { return columns_; }
  std::int32_t GetRows() const { return rows_; }
  // ItemWidth and ItemHeight.
  platform::SIZE GetItemSize() const { return item_size_; }
  bool GetVibrateOnBump() const { return vibrate_on_bump_; }

 protected:
  explicit CResourceListView(ControlKind kind) : CResourceWithEvents(kind) {}

 private:
  std::int32_t columns_ = 1;
  std::int32_t rows_ = 1;
  platform::SIZE item_size_;
  bool vibrate_on_bump_ = true;
};

class CResourceFocusListView final : public CResourceListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceFocusListView");

  CResourceFocusListView() : CResourceListView(ControlKind::kFocusListView) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceListView::IsKindOf(type); }
};

class CResourceSlateListView : public CResourceListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceSlateListView");

  CResourceSlateListView() : CResourceListView(ControlKind::kSlateListView) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceListView::IsKindOf(type); }

 protected:
  explicit CResourceSlateListView(ControlKind kind) : CResourceListView(kind) {}
};

class CResourceQuartzListView final : public CResourceSlateListView {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceQuartzListView");

  CResourceQuartzListView() : CResourceSlateListView(ControlKind::kQuartzListView) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceSlateListView::IsKindOf(type); }
};

class CResourceHorizontalListView final : public CResourceWithEvents {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CResourceHorizontalListView");

  CResourceHorizontalListView() : CResourceWithEvents(ControlKind::kHorizontalListView) {}

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CResourceWithEvents::IsKindOf(type); }
  platform::HRESULT ParseAttributes(const IResourceNode& node, std::u16string_view base_folder) override;

  std::int32_t GetColumns() const { return columns_; }
  platform::SIZE GetItemSize() const { return item_size_; }
  bool GetGearedScrolling() const { return geared_scrolling_; }
  bool GetShortList() const { return short_list_; }

 private:
  std::int32_t columns_ = 1;
  platform::SIZE item_size_;
  bool geared_scrolling_ = false;
  bool short_list_ = false;
};

}  // namespace framework
