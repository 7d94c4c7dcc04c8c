/*
 * Answers row-addressed reads for one-row data sets by checking for row 0 and passing on to reads
 * by column alone. The shared empty item is remembered through a pointer that holds no reference,
 * so it lives only as long as its users hold it.
 */
#include "framework/controls/data/data_item.h"

namespace framework {
namespace {

constexpr int kOnlyRow = 0;

// Borrowed: the instance forgets itself when it dies.
CEmptyDataItem* g_empty_item = nullptr;

}  // namespace

platform::HRESULT CDataItem::GetItem(int row, platform::RefPtr<CDataSet>* item) {
  if (row != kOnlyRow) {
    return platform::E_INVALIDARG;
  }
  *item = platform::RefPtr<CDataSet>(this);
  return platform::S_OK;
}

// This override also ends the mutual defaults of CDataSet: GetString comes here, goes on to
// GetColumnVariant and from there to GetColumnString.
platform::HRESULT CDataItem::GetVariant(int row, std::u16string_view column, platform::VARIANT* out) {
  if (row != kOnlyRow) {
    return platform::E_INVALIDARG;
  }
  return GetColumnVariant(column, out);
}

platform::HRESULT CDataItem::GetColumnString(std::u16string_view /*column*/, CInlineString* /*out*/) {
  return platform::E_NOTIMPL;
}

platform::HRESULT CDataItem::GetColumnVariant(std::u16string_view column, platform::VARIANT* out) {
  // Clearing releases what `out` held, so the caller must pass an initialised VARIANT.
  platform::VariantClear(out);
  CInlineString text;
  if (const platform::HRESULT result = GetColumnString(column, &text); platform::Failed(result)) {
    platform::VariantClear(out);
    return result;
  }
  return StringToVariant(text, out);
}

platform::HRESULT CEmptyDataItem::GetColumnString(std::u16string_view /*column*/, CInlineString* /*out*/) {
  return platform::E_NOTIMPL;
}

CEmptyDataItem::~CEmptyDataItem() {
  if (g_empty_item == this) {
    g_empty_item = nullptr;
  }
}

platform::RefPtr<CDataItem> GetEmptyDataItem() {
  if (g_empty_item) {
    return platform::RefPtr<CDataItem>(g_empty_item);
  }
  g_empty_item = new CEmptyDataItem();
  // Adopt takes over the creation reference; adding another would keep the count from ever
  // reaching zero.
  return platform::RefPtr<CDataItem>::Adopt(g_empty_item);
}

}  // namespace framework
