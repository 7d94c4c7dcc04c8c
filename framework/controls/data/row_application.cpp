#include "framework/controls/data/row_application.h"

#include <array>
#include <span>

#include "framework/controls/data/resource_reference.h"
#include "framework/controls/widgets/active_icon.h"
#include "framework/core/host/image.h"
#include "framework/core/host/text.h"
#include "framework/core/resources/last_error_result.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/variant_time.h"
#include "platform/graphics/bitmap.h"
#include "platform/lattice/lattice.h"
#include "platform/locale/date_time_format.h"
#include "platform/locale/locale.h"

namespace framework {
namespace {

constexpr int kNoRow = -1;
// Room for a formatted date, terminator included.
constexpr std::size_t kDateTextCapacity = 260;
constexpr platform::VARTYPE kIconPointer = platform::VT_BYREF | platform::VT_UINT;

// The object of a VT_UNKNOWN value as `Interface`, or null.
template <typename Interface>
platform::RefPtr<Interface> QueryValue(const platform::VARIANT& value) {
  platform::RefPtr<Interface> result;
  if (value.vt == platform::VT_UNKNOWN && value.punkVal) {
    value.punkVal->QueryInterface(platform::IidOf<Interface>(), result.PutVoid());
  }
  return result;
}

platform::HRESULT FormatDate(platform::DATE date, CInlineString* text) {
  platform::SYSTEMTIME time{};
  if (!platform::VariantTimeToSystemTime(date, &time)) {
    return platform::E_UNEXPECTED;
  }
  std::array<char16_t, kDateTextCapacity> buffer{};
  if (platform::GetDateFormat(platform::LOCALE_USER_DEFAULT, platform::DATE_LONGDATE, &time, {}, buffer) == 0) {
    return LastErrorResult();
  }
  return text->Assign(buffer.data()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

bool IsBitmap(platform::HBITMAP bitmap) {
  platform::BITMAP description{};
  return platform::GetObject(bitmap, &description) > 0;
}

}  // namespace

int FindRowByUniqueId(CDataSet* data_set, int id) {
  const int count = data_set->GetCount();
  for (int row = 0; row < count; ++row) {
    platform::Variant value;
    if (platform::Failed(data_set->GetValue(row, kUniqueIdColumn, value.Put())) || value.Type() != platform::VT_INT) {
      return kNoRow;
    }
    if (value.Get().intVal == id) {
      return row;
    }
  }
  return kNoRow;
}

platform::HRESULT ApplyRowToControlTree(CControl* control, CDataSet* data_set, int row) {
  if (!control || !data_set) {
    return platform::E_INVALIDARG;
  }
  ApplyRowToControl(control, data_set, row);
  // The count is read again after each child: applying a cell may change the tree.
  for (std::uint32_t index = 0; index < control->GetChildCount(); ++index) {
    ApplyRowToControlTree(control->GetChildAt(index), data_set, row);
  }
  return platform::S_OK;
}

void ApplyRowToControl(CControl* control, CDataSet* data_set, int row) {
  platform::Variant value;
  if (platform::Failed(data_set->GetValue(row, control->GetName(), value.Put()))) {
    return;
  }
  if (control->IsKindOf(CText::kTypeId)) {
    ApplyValueToText(static_cast<CText*>(control), value.Get());
  } else if (control->IsKindOf(CImage::kTypeId)) {
    ApplyValueToImage(static_cast<CImage*>(control), value.Get());
  } else if (control->IsKindOf(CActiveIcon::kTypeId)) {
    ApplyValueToActiveIcon(static_cast<CActiveIcon*>(control), value.Get());
  }
}

platform::HRESULT FormatValueAsText(const platform::VARIANT& value, CInlineString* text) {
  switch (value.vt) {
    case platform::VT_BSTR: {
      const platform::BSTR string = value.bstrVal;
      const std::u16string_view view(string ? string : u"", platform::SysStringLen(string));
      return text->Assign(view) ? platform::S_OK : platform::E_OUTOFMEMORY;
    }
    case platform::VT_DATE:
      return FormatDate(value.date, text);
    default:
      return platform::DISP_E_TYPEMISMATCH;
  }
}

void ApplyValueToText(CText* text, const platform::VARIANT& value) {
  if (CInlineString shown; platform::Succeeded(FormatValueAsText(value, &shown))) {
    text->SetText(shown.View());
  } else if (const auto reference = QueryValue<IResourceReference>(value)) {
    text->SetTextFromModule(reference->GetModule(), reference->GetResourceId());
  }
}

void ApplyValueToImage(CImage* image, const platform::VARIANT& value) {
  if (CInlineString path; platform::Succeeded(FormatValueAsText(value, &path))) {
    image->SetImageFromFileCached(path.View());
  } else if (const auto picture = QueryValue<platform::ILatticeImage>(value)) {
    image->SetImageObject(picture.Get(), {});
  } else if (const auto reference = QueryValue<IResourceReference>(value)) {
    image->SetImageFromModuleResource(reference->GetModule(), reference->GetResourceId(), reference->GetIndex(),
                                      reference->GetResourceType());
  } else if (value.vt == platform::VT_UINT && IsBitmap(platform::HBITMAP(value.uintVal))) {
    image->SetBitmap(platform::HBITMAP(value.uintVal), nullptr);
  } else if (value.vt == kIconPointer && value.puintVal) {
    image->SetIcon(platform::HICON(*value.puintVal));
  }
}

void ApplyValueToActiveIcon(CActiveIcon* icon, const platform::VARIANT& value) {
  if (value.vt == platform::VT_BOOL) {
    icon->SetState(value.boolVal != platform::VARIANT_FALSE);
  } else if (CInlineString name; platform::Succeeded(FormatValueAsText(value, &name))) {
    icon->SetStateByName(name.View());
  }
}

}  // namespace framework
