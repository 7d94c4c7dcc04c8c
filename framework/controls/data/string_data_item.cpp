#include "framework/controls/data/string_data_item.h"

namespace framework {

platform::HRESULT CStringDataItem::SetValue(std::u16string_view column, const CInlineString& value) {
  const CInlineString key(column);
  if (key.Length() != column.size()) {
    return platform::E_OUTOFMEMORY;
  }
  return values_.Set(key, value);
}

platform::HRESULT CStringDataItem::GetColumnString(std::u16string_view column, CInlineString* out) {
  if (!values_.IsUsable()) {
    return platform::E_OUTOFMEMORY;
  }
  const auto entry = values_.Find(CInlineString(column));
  if (entry == values_.End()) {
    return platform::E_INVALIDARG;
  }
  return out->Assign(entry->value.View()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

}  // namespace framework
