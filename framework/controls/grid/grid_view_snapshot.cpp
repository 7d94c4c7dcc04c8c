// The grid view's UIAL snapshot: its state, and the items on screen in place of its children.

#include <array>

#include "framework/controls/grid/grid_view.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/base/format.h"

namespace framework {
namespace {

// Gives `control` the key path `path` and writes it there, in a fresh key.
platform::HRESULT WriteControlAt(CControl* control, const char16_t* path, bool recurse) {
  RETURN_IF_FAILED(control->SetRegistryKeyPath(path));
  ScopedRegistryKey key;
  RETURN_IF_FAILED(RegRecreateKey(platform::HKEY_LOCAL_MACHINE, path, key.Put()));
  return control->SaveToRegistry(key.Get(), u"", recurse);
}

platform::DWORD AsDword(int value) {
  return static_cast<platform::DWORD>(value);
}

}  // namespace

bool CGridView::CountsAsVisible(const CControl& control) const {
  const int x = control.GetX();
  const int y = control.GetY();
  const int width = control.GetWidth();
  const int height = control.GetHeight();
  return x + width >= 0 && x - width <= GetWidth() && y + height >= 0 && y - height <= GetHeight();
}

platform::HRESULT CGridView::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  if (!layout_) {
    return platform::E_UNEXPECTED;
  }
  int visible = 0;
  int first = -1;
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    const CControl* control = GetItem(index)->GetControl();
    if (control && CountsAsVisible(*control)) {
      first = first == -1 ? index : first;
      ++visible;
    }
  }
  const platform::POINT drag = layout_->GetDragPoint();
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Rows", AsDword(layout_->GetRowCount())));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Columns", AsDword(layout_->GetColumnCount())));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ItemCount", AsDword(static_cast<int>(GetItemCount()))));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"FocusRow", AsDword(IsMessageEnabled() ? GetFocusIndex() : -1)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"VisibleItemCount", AsDword(visible)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"FirstVisibleItemIndex", AsDword(first)));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CGridView"));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ItemDraggedIndex", AsDword(layout_->GetDraggedIndex())));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ItemDraggedPositionX", AsDword(drag.x)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ItemDraggedPositionY", AsDword(drag.y)));
  RETURN_IF_FAILED(
      WriteUialDword(key, prefix, u"NewPositionIndicator", AsDword(ItemIndexAtPoint(drag.x, drag.y, false))));
  return CBaseListView::SaveToRegistry(key, prefix, true);
}

platform::HRESULT CGridView::SaveChildrenToRegistry() {
  const std::u16string_view parent_path =
      GetRegistryKeyPath().View().empty() ? kUialRootKey : GetRegistryKeyPath().View();
  std::array<char16_t, kRegistryPathChars> path{};
  if (GetItemCount() == 0) {
    CControl* no_items = FindDescendant(u"NoItems");
    if (!no_items) {
      return platform::S_OK;
    }
    RETURN_IF_FAILED(platform::StringCchPrintf(path, u"%s\\%s", parent_path, no_items->GetName()));
    return WriteControlAt(no_items, path.data(), true);
  }
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    CControl* control = GetItem(index)->GetControl();
    if (control && CountsAsVisible(*control)) {
      RETURN_IF_FAILED(SaveItemToRegistry(parent_path, index, control));
    }
  }
  return platform::S_OK;
}

platform::HRESULT CGridView::SaveItemToRegistry(std::u16string_view parent_path, int index, CControl* control) {
  std::array<char16_t, kRegistryPathChars> item_path{};
  RETURN_IF_FAILED(platform::StringCchPrintf(item_path, u"%s\\%s.%u", parent_path, control->GetName(),
                                             static_cast<std::uint32_t>(index)));
  RETURN_IF_FAILED(control->SetRegistryKeyPath(item_path.data()));
  {
    ScopedRegistryKey key;
    RETURN_IF_FAILED(RegRecreateKey(platform::HKEY_LOCAL_MACHINE, item_path.data(), key.Put()));
    RETURN_IF_FAILED(WriteUialString(key.Get(), u"", u"Type", u"CControl"));
    RETURN_IF_FAILED(control->SaveToRegistry(key.Get(), u"", false));
  }
  // The part that shows: "Normal" when it is visible, else "Focus".
  CControl* part = control->FindDescendant(u"Normal");
  if (!part || part->GetVisibility() == 0.0F) {
    part = control->FindDescendant(u"Focus");
    if (part && part->GetVisibility() == 0.0F) {
      part = nullptr;
    }
  }
  if (!part) {
    return platform::S_OK;
  }
  std::array<char16_t, kRegistryPathChars> child_path{};
  for (std::uint32_t child_index = 0; child_index < part->GetChildCount(); ++child_index) {
    CControl* child = part->GetChildAt(child_index);
    if (!child || child->GetVisibility() == 0.0F) {
      continue;
    }
    RETURN_IF_FAILED(
        platform::StringCchPrintf(child_path, u"%s\\%s_%u", item_path.data(), child->GetName(), child_index));
    RETURN_IF_FAILED(WriteControlAt(child, child_path.data(), true));
  }
  return platform::S_OK;
}

}  // namespace framework
