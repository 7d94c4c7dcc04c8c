#pragma once

// CStringDataItem: a data item whose cells are strings set in code, one per column name (compared
// exactly, case included). UI thread only.

#include <string_view>

#include "framework/controls/data/data_item.h"
#include "framework/core/base/hash_map.h"
#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"

namespace framework {

class CStringDataItem final : public CDataItem {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CStringDataItem");

  CStringDataItem() = default;

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CDataItem::IsKindOf(type); }

  // Replaces any value of `column`. E_OUTOFMEMORY when the table could not be set up or grow.
  platform::HRESULT SetValue(std::u16string_view column, const CInlineString& value);
  // E_INVALIDARG for a column without a value; E_OUTOFMEMORY when the table could not be set up.
  platform::HRESULT GetColumnString(std::u16string_view column, CInlineString* out) override;

 private:
  ~CStringDataItem() override = default;

  CStringHashMap<CInlineString> values_;
};

}  // namespace framework
