// The pivot's UIAL snapshot: its header count, its decorations and every header in ring order.

#include <array>

#include "framework/controls/widgets/pivot.h"
#include "framework/core/element/registry_utilities.h"
#include "framework/core/element/uial_snapshot.h"
#include "platform/base/format.h"

namespace framework {
namespace {

// Headers (and the spares that were headers) carry this prefix and are written in ring order instead.
constexpr std::u16string_view kHeaderPrefix = u"Item";

// A child counts as a decoration only when all three tests pass. The prefix test matches the start
// of the name, so a visible child called "Items" is skipped here as well, and headers_ alone
// decides whether a control appears as a header.
bool IsDecoration(const CControl& child) {
  const std::u16string_view name = child.GetName();
  return child.GetVisibility() != 0.0F && !name.starts_with(kHeaderPrefix) && name != kPivotCacheItemName;
}

}  // namespace

platform::HRESULT CPivot::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CPivot"));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ItemCount", static_cast<platform::DWORD>(headers_.Size())));
  // Passes true whatever recurse the caller gave.
  return CControl::SaveToRegistry(key, prefix, true);
}

platform::HRESULT CPivot::SaveChildrenToRegistry() {
  // A pivot without a key path of its own writes its children directly under the UIAL root key.
  const std::u16string_view parent_path =
      GetRegistryKeyPath().View().empty() ? kUialRootKey : GetRegistryKeyPath().View();
  for (std::uint32_t index = 0; index < GetChildCount(); ++index) {
    CControl* child = GetChildAt(index);
    if (!child) {
      return platform::E_OUTOFMEMORY;
    }
    if (!IsDecoration(*child)) {
      continue;
    }
    CInlineString path;
    // The index counts skipped children too, so it is the child's place among all children, not a
    // running number of decorations.
    RETURN_IF_FAILED(FormatUialKeyPath(parent_path, child->GetName(), index, &path));
    RETURN_IF_FAILED(WriteUialControlAt(child, path.View(), true));
  }
  // The key comes from the position in headers_, not from the control's name: three headers always
  // give Item.0, Item.1 and Item.2.
  for (std::size_t position = 0; position < headers_.Size(); ++position) {
    std::array<char16_t, kRegistryPathChars> path{};
    RETURN_IF_FAILED(
        platform::StringCchPrintf(path, u"%s\\Item.%u", parent_path, static_cast<std::uint32_t>(position)));
    RETURN_IF_FAILED(WriteUialControlAt(headers_[position].Get(), path.data(), true));
  }
  return platform::S_OK;
}

}  // namespace framework
