#pragma once

// How binders fill item controls from a data set's row: every control of an item's tree whose name is a
// column receives that column's cell, and the control's class decides what the cell becomes. A cell that
// cannot be read, or has no form the control takes, leaves the control as it was; what the element
// setters answer is not reported. UI thread only.

#include "framework/controls/data/data_set.h"
#include "framework/core/base/inline_string.h"
#include "framework/core/element/control.h"
#include "platform/base/hresult.h"
#include "platform/base/variant.h"

namespace framework {

class CText;
class CImage;
class CActiveIcon;

// The column that identifies rows for keyed binders.
inline constexpr char16_t kUniqueIdColumn[] = u"UniqueID";

// The first row whose "UniqueID" is VT_INT `id`; -1 when none is, or when a read fails or gives another
// type before it.
int FindRowByUniqueId(CDataSet* data_set, int id);

// Applies the row to `control` and to each of its descendants. E_INVALIDARG for a null control or set;
// otherwise S_OK, whatever the controls made of their cells.
platform::HRESULT ApplyRowToControlTree(CControl* control, CDataSet* data_set, int row);
// Reads the cell named after the control and applies it by the control's class (text, image, active
// icon); other controls take nothing.
void ApplyRowToControl(CControl* control, CDataSet* data_set, int row);

// A string as it stands, a date as the user's long date. DISP_E_TYPEMISMATCH for other types,
// E_UNEXPECTED for a date outside the calendar, the formatter's error, E_OUTOFMEMORY.
platform::HRESULT FormatValueAsText(const platform::VARIANT& value, CInlineString* text);

// Text: the cell's text form, else the string resource that a resource reference names.
void ApplyValueToText(CText* text, const platform::VARIANT& value);
// Image: a file path, an image object, a module picture by reference, a bitmap handle or a pointer to an
// icon handle, first match.
void ApplyValueToImage(CImage* image, const platform::VARIANT& value);
// Active icon: a boolean state, or a state by name ("Visible", "Invisible").
void ApplyValueToActiveIcon(CActiveIcon* icon, const platform::VARIANT& value);

}  // namespace framework
