// The strip's UIAL snapshot: its state, its decorations and the items on screen.

#include <array>

#include "framework/controls/lists/horizontal_list_view.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/base/format.h"

namespace framework {
namespace {

bool IsShown(const CControl* control) {
  return control && control->GetVisibility() != 0.0F;
}

}  // namespace

bool CHorizontalListView::CountsAsVisible(int index, bool* past_end) const {
  *past_end = false;
  const CControl* control = ControlAt(index);
  if (!IsShown(control) || control->GetX() + item_width_ < 0) {
    return false;
  }
  *past_end = control->GetX() > list_width_;
  return !*past_end;
}

platform::HRESULT CHorizontalListView::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool recurse) {
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"FocusRow", static_cast<platform::DWORD>(focus_)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ItemCount", static_cast<platform::DWORD>(Count())));
  int visible = 0;
  int first = -1;
  for (int index = 0; index < Count(); ++index) {
    bool past_end = false;
    const bool counts = CountsAsVisible(index, &past_end);
    if (past_end) {
      break;
    }
    if (counts || index == focus_) {
      first = first == -1 ? index : first;
      ++visible;
    }
  }
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"VisibleItemCount", static_cast<platform::DWORD>(visible)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"FirstVisibleItemIndex", static_cast<platform::DWORD>(first)));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CHorizontalListView"));
  return CControl::SaveToRegistry(key, prefix, recurse);
}

platform::HRESULT CHorizontalListView::WriteNamedChild(CControl* child, std::u16string_view parent_path) {
  if (!IsShown(child)) {
    return platform::S_OK;
  }
  std::array<char16_t, kRegistryPathChars> path{};
  RETURN_IF_FAILED(platform::StringCchPrintf(path, u"%s\\%s", parent_path, child->GetName()));
  return WriteUialControlAt(child, path.data(), true);
}

platform::HRESULT CHorizontalListView::WriteItemControl(CControl* control, int index, std::u16string_view parent_path) {
  std::array<char16_t, kRegistryPathChars> path{};
  RETURN_IF_FAILED(platform::StringCchPrintf(path, u"%s\\%s.%u", parent_path, control->GetName(),
                                             static_cast<std::uint32_t>(index)));
  RETURN_IF_FAILED(WriteUialControlAt(control, path.data(), false));
  CControl* part = control->FindDescendant(u"Focus");
  if (!IsShown(part)) {
    part = control->FindDescendant(u"Normal");
  }
  if (!IsShown(part)) {
    return platform::S_OK;
  }
  for (std::uint32_t child_index = 0; child_index < part->GetChildCount(); ++child_index) {
    CControl* child = part->GetChildAt(child_index);
    if (!IsShown(child)) {
      continue;
    }
    std::array<char16_t, kRegistryPathChars> child_path{};
    RETURN_IF_FAILED(platform::StringCchPrintf(child_path, u"%s\\%s_%u", path.data(), child->GetName(), child_index));
    RETURN_IF_FAILED(WriteUialControlAt(child, child_path.data(), true));
  }
  return platform::S_OK;
}

platform::HRESULT CHorizontalListView::SaveChildrenToRegistry() {
  const std::u16string_view parent_path =
      GetRegistryKeyPath().View().empty() ? kUialRootKey : GetRegistryKeyPath().View();
  for (CControl* child : {mpi_left_.Get(), mpi_right_.Get(), npi_left_.Get(), npi_right_.Get(), background_.Get(),
                          focus_highlight_.Get()}) {
    RETURN_IF_FAILED(WriteNamedChild(child, parent_path));
  }
  if (Count() == 0) {
    return WriteNamedChild(FindDescendant(u"No Items"), parent_path);
  }
  for (int index = 0; index < Count(); ++index) {
    bool past_end = false;
    const bool shown = CountsAsVisible(index, &past_end);
    if (past_end) {
      break;
    }
    if (shown) {
      RETURN_IF_FAILED(WriteItemControl(ControlAt(index), index, parent_path));
    }
  }
  return platform::S_OK;
}

}  // namespace framework
