#pragma once

// CDataItem: a data set of exactly one row, row 0, whose cells are looked up by column alone. A concrete
// item implements GetColumnString or GetColumnVariant; reads of any other row fail with E_INVALIDARG.
//
// CEmptyDataItem is the item without cells (every read: E_NOTIMPL), of which one instance lives at a time;
// binders give it to item templates that have no data. UI thread only.

#include <string_view>

#include "framework/controls/data/data_set.h"
#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/variant.h"

namespace framework {

class CDataItem : public CDataSet {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CDataItem");

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CDataSet::IsKindOf(type); }

  int GetCount() const override { return 1; }
  // Row 0 is the item itself.
  platform::HRESULT GetItem(int row, platform::RefPtr<CDataSet>* item) override;
  platform::HRESULT GetVariant(int row, std::u16string_view column, platform::VARIANT* out) override;

  // E_NOTIMPL here.
  virtual platform::HRESULT GetColumnString(std::u16string_view column, CInlineString* out);
  // GetColumnString as a VT_BSTR; a failure leaves `out` VT_EMPTY.
  virtual platform::HRESULT GetColumnVariant(std::u16string_view column, platform::VARIANT* out);

 protected:
  CDataItem() = default;
  ~CDataItem() override = default;
};

class CEmptyDataItem final : public CDataItem {
 public:
  platform::HRESULT GetColumnString(std::u16string_view column, CInlineString* out) override;

 private:
  friend platform::RefPtr<CDataItem> GetEmptyDataItem();
  CEmptyDataItem() = default;
  // Forgets the shared instance, so that the next request makes a new one.
  ~CEmptyDataItem() override;
};

// The shared empty item with a reference for the caller; made when none lives.
platform::RefPtr<CDataItem> GetEmptyDataItem();

}  // namespace framework
