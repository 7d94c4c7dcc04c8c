/*
 * Writes a list item's snapshot, its own two values first and then its control's under the same
 * prefix; a failed write ends it early.
 */
#include "framework/controls/lists/list_view_item.h"

#include "framework/core/element/uial_snapshot.h"

namespace framework {

platform::HRESULT CListViewItem::SaveToRegistry(platform::HKEY key, std::u16string_view prefix) {
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Glowing", 0));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CListViewItem"));
  return control_ ? control_->SaveToRegistry(key, prefix, true) : platform::S_OK;
}

}  // namespace framework
