// The list view's UIAL snapshot: its state, and the items on screen in place of its children.

#include <array>

#include "framework/controls/lists/list_view.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/base/format.h"

namespace framework {

std::u16string_view CListView::UialParentPath() const {
  return GetRegistryKeyPath().View().empty() ? kUialRootKey : GetRegistryKeyPath().View();
}

// Tells items above the list, or without a control, from those below it, because callers skip the
// former but stop at the latter. Touching an edge counts as shown: with a list 400 high and items
// of 40, y = 400 and y = -40 are shown, 401 is below and -41 is passed over.
CListView::OnScreen CListView::ItemOnScreen(int index) const {
  const CControl* control = ControlAt(index);
  if (!control) {
    return OnScreen::kPassOver;
  }
  if (control->GetY() > list_height_) {
    return OnScreen::kBelow;
  }
  return control->GetY() + item_height_ < 0 ? OnScreen::kPassOver : OnScreen::kShown;
}

// Writes the list's own values and then lets CControl add its part, always with recursion on,
// whatever the caller asked for. The first failed write ends the save.
platform::HRESULT CListView::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  int visible = 0;
  int first = -1;
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    // The focused item counts as shown wherever its control lies, even if it has none. If nothing
    // counts, first stays -1 and is written as the DWORD 0xFFFFFFFF.
    const OnScreen place = index == GetFocusIndex() ? OnScreen::kShown : ItemOnScreen(index);
    if (place == OnScreen::kBelow) {
      break;
    }
    if (place == OnScreen::kShown) {
      first = first == -1 ? index : first;
      ++visible;
    }
  }
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"FocusRow", static_cast<platform::DWORD>(focus_row_)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ItemCount", static_cast<platform::DWORD>(total_rows_)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"VisibleItemCount", static_cast<platform::DWORD>(visible)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"FirstVisibleItemIndex", static_cast<platform::DWORD>(first)));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CListView"));
  return CControl::SaveToRegistry(key, prefix, true);
}

// Writes the items that SaveToRegistry counts, as far as they have a control to write. An empty
// list writes its "No Items" element instead.
platform::HRESULT CListView::SaveChildrenToRegistry() {
  if (GetItemCount() == 0) {
    return SaveNoItemsToRegistry();
  }
  std::array<char16_t, kRegistryPathChars> path{};
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    CControl* control = ControlAt(index);
    if (index == GetFocusIndex()) {
      // The focused item shows through the highlight, when there is one.
      control = focus_ ? focus_.Get() : control;
    } else {
      const OnScreen place = ItemOnScreen(index);
      // Stopping here relies on items lying from top to bottom in index order; a later item cannot
      // be back on screen.
      if (place == OnScreen::kBelow) {
        break;
      }
      if (place == OnScreen::kPassOver) {
        continue;
      }
    }
    if (!control) {
      continue;
    }
    // The index keeps the keys apart when controls share a name: an element named Row at index 3
    // ends in "Row.3". When the highlight stands in for the focused item, it gets that item's
    // index.
    RETURN_IF_FAILED(platform::StringCchPrintf(path, u"%s\\%s.%u", UialParentPath(), control->GetName(),
                                               static_cast<std::uint32_t>(index)));
    RETURN_IF_FAILED(WriteUialControlAt(control, path.data(), true));
  }
  return platform::S_OK;
}

// Having no such element is a normal case and counts as success.
platform::HRESULT CListView::SaveNoItemsToRegistry() {
  CControl* no_items = FindDescendant(u"No Items");
  if (!no_items) {
    return platform::S_OK;
  }
  std::array<char16_t, kRegistryPathChars> path{};
  RETURN_IF_FAILED(platform::StringCchPrintf(path, u"%s\\%s", UialParentPath(), no_items->GetName()));
  return WriteUialControlAt(no_items, path.data(), true);
}

// Unlike the snapshot of the children, this covers every item, on screen or not. Each gets a key
// made of the prefix and its index, so the prefix "Item" and index 3 give "Item3".
platform::HRESULT CListView::SaveItemsToRegistry(platform::HKEY key, std::u16string_view prefix) {
  std::array<char16_t, kRegistryPathChars> name{};
  for (int index = 0; index < static_cast<int>(GetItemCount()); ++index) {
    RETURN_IF_FAILED(platform::StringCchPrintf(name, u"%s%d", prefix, index));
    ScopedRegistryKey sub_key;
    const platform::LONG error = platform::RegCreateKeyEx(key, name.data(), platform::REG_OPTION_NON_VOLATILE,
                                                          platform::KEY_ALL_ACCESS, sub_key.Put(), nullptr);
    // The registry call returns a Win32 code. Its success value 0 maps to S_OK, so only a real
    // error leaves the loop.
    RETURN_IF_FAILED(platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error)));
    CListViewItem* item = GetItem(index);
    // Items far from the window may have no control, so one is created before the item is saved.
    if (!item->GetControl()) {
      RETURN_IF_FAILED(RealizeItem(item));
    }
    RETURN_IF_FAILED(item->SaveToRegistry(sub_key.Get(), u""));
  }
  return platform::S_OK;
}

}  // namespace framework
