#pragma once

// A data set of rows held in memory, as a producer would write one: cells are set per row and column,
// and Raise announces a change the way producers do.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/controls/data/data_set.h"
#include "framework/core/element/control.h"
#include "platform/base/variant.h"

namespace framework::testing {

class TableDataSet final : public CDataSet {
 public:
  using Row = std::map<std::u16string, platform::Variant>;

  int GetCount() const override { return static_cast<int>(rows_.size()); }
  platform::HRESULT GetItem(int row, platform::RefPtr<CDataSet>* item) override;
  // A copy of the cell; E_INVALIDARG for a row or column that is not there.
  platform::HRESULT GetVariant(int row, std::u16string_view column, platform::VARIANT* out) override;

  // Appends a row with "UniqueID" `id` and "Title" `title`.
  void AddRow(std::int32_t id, std::u16string_view title);
  void SetCell(int row, std::u16string_view column, platform::Variant value);
  void SetTitle(int row, std::u16string_view title);
  void RemoveRow(int row);
  void SwapRows(int first, int second);
  platform::HRESULT Raise(DataChangeKind kind, std::int32_t item_index);

  // Reads of each row's cells, counted.
  int reads = 0;

 private:
  std::vector<Row> rows_;
};

// The text a CText control shows; empty for another control.
std::u16string TextOf(CControl* control);

}  // namespace framework::testing
