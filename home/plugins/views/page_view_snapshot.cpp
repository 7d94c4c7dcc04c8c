// The page view's visible state, written for test tools.

#include "framework/core/host/text.h"
#include "home/plugins/views/page_view.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

struct SavedElement {
  const char16_t* element;
  const char16_t* value;
};

// The elements a page can show, with the values they are saved under.
constexpr SavedElement kPageElements[] = {
    {u"TextPanel.Text 1", u"Line1"},
    {u"TextPanel.Text 2", u"Line2"},
    {u"TextPanel.Text 3", u"Line3"},
    {u"TextPanel.Text 4", u"Line4"},
    {u"TextPanel.Text 5", u"Line5"},
    {u"TextPanel.Text 6", u"Line6"},
    {u"TextPanel.Image 1", u"Line2Icon"},
    {u"Image 1", u"Picture"},
    {u"Image 1", u"Icon0"},
    {u"Text 2", u"Text0"},
    {u"Image 2", u"Icon1"},
    {u"Text 3", u"Text1"},
    {u"Image 3", u"Icon2"},
    {u"Text 4", u"Text2"},
    {u"Image 4", u"Icon3"},
    {u"Text 5", u"Text3"},
    {u"Image 5", u"Icon4"},
    {u"Text 6", u"Text4"},
    {u"Image 6", u"Icon5"},
    {u"Text 7", u"Text5"},
    {u"Image 7", u"Icon6"},
    {u"Text 8", u"Text6"},
    {u"Image 8", u"Icon7"},
    {u"Text 9", u"Text7"},
    {u"Image 9", u"Icon8"},
    {u"Text 10", u"Text8"},
    {u"Image 10", u"Icon9"},
    {u"Text 11", u"Text9"},
};

// Elements these layouts never have; test tools still read the values.
constexpr const char16_t* kAbsentFlags[] = {u"TitleVisible",     u"Line1Visible",   u"Line2Visible",
                                            u"Line2IconVisible", u"PictureVisible", u"Line1BackGroundVisible"};

constexpr struct {
  IndicatorSide side;
  const char16_t* value;
} kIndicatorValues[] = {{IndicatorSide::kLeft, u"NPILeft"}, {IndicatorSide::kRight, u"NPIRight"}};
// The value of a side without an indicator.
constexpr platform::DWORD kNoIndicatorValue = 3;

platform::HRESULT WriteDword(platform::HKEY key, const char16_t* name, platform::DWORD value) {
  return platform::RegistrySetDWORD(key, u"", name, value);
}

}  // namespace

platform::HRESULT CPageView::SaveToRegistry(platform::HKEY key) {
  if (!root_) {
    return platform::E_POINTER;
  }
  const framework::CControl* panel = root_->FindDescendant(u"TextPanel");
  RETURN_IF_FAILED(WriteDword(key, u"TextPanelVisible", panel && panel->GetVisibility() != 0 ? 1 : 0));
  for (const char16_t* flag : kAbsentFlags) {
    RETURN_IF_FAILED(WriteDword(key, flag, 0));
  }
  for (const auto& indicator : kIndicatorValues) {
    const IndicatorState state = GetIndicatorState(indicator.side);
    RETURN_IF_FAILED(
        WriteDword(key, indicator.value,
                   state == IndicatorState::kNone ? kNoIndicatorValue : static_cast<platform::DWORD>(state)));
  }
  return SavePageElements(key);
}

platform::HRESULT CPageView::SavePageElements(platform::HKEY key) {
  for (const SavedElement& saved : kPageElements) {
    if (framework::CControl* element = root_->FindDescendant(saved.element)) {
      RETURN_IF_FAILED(element->SaveToRegistry(key, saved.value, true));
    } else {
      RETURN_IF_FAILED(platform::RegistrySetString(key, u"", saved.value, u""));
    }
  }
  return SaveTitleAndCounter(key);
}

platform::HRESULT CPageView::SaveTitleAndCounter(platform::HKEY key) {
  framework::CText* title = FindText(u"Text 1");
  if (!title) {
    return platform::S_OK;
  }
  framework::CInlineString text;
  RETURN_IF_FAILED(title->GetText(&text));
  std::u16string built(text.View());
  if (framework::CText* counter = FindText(u"PageCounter")) {
    framework::CInlineString count;
    RETURN_IF_FAILED(counter->GetText(&count));
    built.append(count.View());
  }
  RETURN_IF_FAILED(title->SaveToRegistry(key, u"Title", true));
  if (title->GetVisibility() > 0) {
    return platform::RegistrySetString(key, u"", u"Title", built);
  }
  return platform::S_OK;
}

}  // namespace home
