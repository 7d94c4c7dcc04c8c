/*
 * Provides the default cell reads as conversions of each other, so a data set that overrides one
 * gets the other. Text travels as a VT_BSTR copy, and no other type is turned into text.
 */
#include "framework/controls/data/data_set.h"

namespace framework {

platform::HRESULT CDataSet::GetString(int row, std::u16string_view column, CInlineString* out) {
  platform::Variant value;
  RETURN_IF_FAILED(GetVariant(row, column, value.Put()));
  if (value.Type() != platform::VT_BSTR) {
    return platform::E_INVALIDARG;
  }
  const platform::BSTR text = value.Get().bstrVal;
  // A null BSTR stands for the empty string and has length 0. Taking the length from the BSTR
  // keeps embedded null characters.
  const std::u16string_view view(text ? text : u"", platform::SysStringLen(text));
  return out->Assign(view) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CDataSet::GetVariant(int row, std::u16string_view column, platform::VARIANT* out) {
  platform::VariantClear(out);
  CInlineString text;
  if (const platform::HRESULT result = GetString(row, column, &text); platform::Failed(result)) {
    platform::VariantClear(out);
    return result;
  }
  return StringToVariant(text, out);
}

platform::HRESULT StringToVariant(const CInlineString& text, platform::VARIANT* out) {
  platform::VariantClear(out);
  platform::Bstr copy = platform::Bstr::Copy(text.View());
  if (!copy) {
    return platform::E_OUTOFMEMORY;
  }
  // Set only once the copy exists; Detach then passes its ownership to `out`.
  out->vt = platform::VT_BSTR;
  out->bstrVal = copy.Detach();
  return platform::S_OK;
}

}  // namespace framework
