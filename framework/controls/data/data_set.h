#pragma once

// CDataSet: a table of rows, addressed by a zero-based row and a column name, whose cells are VARIANTs.
// A concrete data set computes its cells on request: it implements GetCount, GetItem and at least one of
// GetString and GetVariant, whose defaults are defined in terms of each other (a set overriding neither
// recurses without end). It raises DataChanged, on the UI thread, after its rows changed.
//
// Readers call GetValue with a VARIANT that they own and clear afterwards. Reference counted as every
// CComponent; UI thread only.

#include <string_view>

#include "framework/controls/data/data_changed_event_args.h"
#include "framework/core/base/component.h"
#include "framework/core/base/event.h"
#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/variant.h"

namespace framework {

class CDataSet;

using DataChangedEvent = CEvent<CDataSet*, CDataChangedEventArgs*>;

class CDataSet : public CComponent {
 public:
  static constexpr TypeId kTypeId = MakeTypeId(u"CDataSet");

  bool IsKindOf(TypeId type) const override { return type == kTypeId || CComponent::IsKindOf(type); }

  virtual int GetCount() const = 0;
  // The cell as text: GetVariant, which must give VT_BSTR (any other type: E_INVALIDARG, `out` as it
  // was). E_OUTOFMEMORY when the text cannot be stored.
  virtual platform::HRESULT GetString(int row, std::u16string_view column, CInlineString* out);
  // The one operation by which cells are read: GetVariant with the same arguments.
  platform::HRESULT GetValue(int row, std::u16string_view column, platform::VARIANT* out) {
    return GetVariant(row, column, out);
  }
  // A one-row data set for `row`, handed out with one reference.
  virtual platform::HRESULT GetItem(int row, platform::RefPtr<CDataSet>* item) = 0;
  // The cell: GetString, as a VT_BSTR. A failure leaves `out` VT_EMPTY.
  virtual platform::HRESULT GetVariant(int row, std::u16string_view column, platform::VARIANT* out);

  // Subscribers add their delegate once and remove it by identity before they die.
  DataChangedEvent& DataChanged() { return data_changed_; }

 protected:
  CDataSet() = default;
  ~CDataSet() override = default;

 private:
  DataChangedEvent data_changed_;
};

// Makes `out` a VT_BSTR copy of `text`; E_OUTOFMEMORY, with `out` VT_EMPTY, when it cannot be allocated.
platform::HRESULT StringToVariant(const CInlineString& text, platform::VARIANT* out);

}  // namespace framework
