#include "home/plugins/view_factory.h"

#include <array>

#include "home/host/util/display_style.h"
#include "include/home/errors.h"
#include "platform/base/case_compare.h"

namespace home {

platform::HRESULT CreateStyledView(std::span<const StyleViewRow> table, std::u16string_view class_id,
                                   platform::RefPtr<IPluginView>* view) {
  std::array<char16_t, kDisplayStyleNameChars> style{};
  const platform::HRESULT hr = GetDisplayStyleName(style);
  RETURN_IF_FAILED(hr);
  for (const StyleViewRow& row : table) {
    if (platform::CompareNoCase(row.style, style.data()) != 0) {
      continue;
    }
    for (const ViewFactoryRow& entry : row.views) {
      if (platform::CompareNoCase(entry.class_id, class_id) == 0) {
        *view = entry.construct();
        return *view ? hr : platform::E_OUTOFMEMORY;
      }
    }
    return E_NO_VIEW;
  }
  return E_NO_VIEW;
}

platform::HRESULT CreateExpandedView(std::u16string_view class_id, platform::RefPtr<IPluginView>* view) {
  return CreateStyledView(ExpandedViewTable(), class_id, view);
}

platform::HRESULT CreateCondensedView(std::u16string_view class_id, platform::RefPtr<IPluginView>* view) {
  return CreateStyledView(CondensedViewTable(), class_id, view);
}

}  // namespace home
