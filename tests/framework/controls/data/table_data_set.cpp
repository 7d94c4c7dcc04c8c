/*
 * Keeps each row as a map from column name to variant and answers reads with copies, so a test can
 * edit cells between reads. Editing announces nothing: a test calls Raise afterwards when
 * listeners should hear of it. The editing methods need the index of an existing row; only
 * GetVariant checks it.
 */
#include "tests/framework/controls/data/table_data_set.h"

#include <utility>

#include "framework/controls/data/data_item.h"
#include "framework/core/host/text.h"

namespace framework::testing {

platform::HRESULT TableDataSet::GetItem(int /*row*/, platform::RefPtr<CDataSet>* item) {
  *item = platform::RefPtr<CDataSet>(GetEmptyDataItem().Get());
  return platform::S_OK;
}

platform::HRESULT TableDataSet::GetVariant(int row, std::u16string_view column, platform::VARIANT* out) {
  platform::VariantClear(out);
  // Counted before the checks, so failed reads count too.
  ++reads;
  if (row < 0 || row >= GetCount()) {
    return platform::E_INVALIDARG;
  }
  const Row& cells = rows_[static_cast<std::size_t>(row)];
  const auto cell = cells.find(std::u16string(column));
  if (cell == cells.end()) {
    return platform::E_INVALIDARG;
  }
  return platform::VariantCopy(out, &cell->second.Get());
}

void TableDataSet::AddRow(std::int32_t id, std::u16string_view title) {
  rows_.emplace_back();
  // The new row is the last one: with three rows its index is 2.
  SetCell(GetCount() - 1, u"UniqueID", platform::Variant::FromInt(id));
  SetTitle(GetCount() - 1, title);
}

void TableDataSet::SetCell(int row, std::u16string_view column, platform::Variant value) {
  // Adds the column if it is missing and otherwise replaces its value.
  rows_[static_cast<std::size_t>(row)][std::u16string(column)] = std::move(value);
}

void TableDataSet::SetTitle(int row, std::u16string_view title) {
  SetCell(row, u"Title", platform::Variant::FromBstr(platform::Bstr::Copy(title)));
}

void TableDataSet::RemoveRow(int row) {
  // Later rows move down by one index.
  rows_.erase(rows_.begin() + row);
}

void TableDataSet::SwapRows(int first, int second) {
  std::swap(rows_[static_cast<std::size_t>(first)], rows_[static_cast<std::size_t>(second)]);
}

platform::HRESULT TableDataSet::Raise(DataChangeKind kind, std::int32_t item_index) {
  // The arguments live only for this call, so a handler must not keep the pointer.
  CDataChangedEventArgs args(kind, item_index);
  return DataChanged().Fire(this, &args);
}

std::u16string TextOf(CControl* control) {
  // The type check is what makes the cast below valid.
  if (!control || !control->IsKindOf(CText::kTypeId)) {
    return {};
  }
  CInlineString text;
  static_cast<CText*>(control)->GetText(&text);
  return std::u16string(text.View());
}

}  // namespace framework::testing
