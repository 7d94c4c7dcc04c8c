#include "home/plugins/custom/custom_views.h"

namespace home {

platform::RefPtr<CCustomPageView> CCustomPageView::Create() {
  return platform::RefPtr<CCustomPageView>::Adopt(new CCustomPageView());
}

platform::HRESULT CCustomPageView::BindPaths(ElementPathMap* paths) {
  if (!Root()) {
    return platform::E_POINTER;
  }
  ClearTagMap();
  return BindGeneric(paths);
}

platform::HRESULT CCustomPageView::SaveToRegistry(platform::HKEY key) {
  const TagElementMap* elements = TagMap();
  if (!elements) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(CPageView::SaveToRegistry(key));
  for (const auto& bound : *elements) {
    RETURN_IF_FAILED(bound.second->SaveToRegistry(key, bound.second->GetName(), true));
  }
  return platform::S_OK;
}

platform::HRESULT CCustomPageView::BindNumberedElements(std::u16string_view /*exclusions*/, ViewKind /*kind*/) {
  if (TagMap()) {
    return platform::S_FALSE;
  }
  CreateEmptyTagMap();
  return platform::S_OK;
}

platform::RefPtr<IPluginView> CCustomExpandedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CCustomExpandedView());
}

platform::HRESULT CCustomExpandedView::CreatePageViews() {
  const platform::RefPtr<CCustomPageView> current = CCustomPageView::Create();
  const platform::RefPtr<CCustomPageView> second = CCustomPageView::Create();
  if (!current || !second) {
    return platform::E_OUTOFMEMORY;
  }
  SetPageViews(platform::RefPtr<IPageView>(current.Get()), platform::RefPtr<IPageView>(second.Get()));
  return platform::S_OK;
}

platform::HRESULT CCustomExpandedView::BindPageViews(ElementPathMap* paths) {
  ElementPathMap second;
  RETURN_IF_FAILED(static_cast<CCustomPageView*>(SecondPageView())->BindPaths(&second));
  return static_cast<CCustomPageView*>(CurrentPageView())->BindPaths(paths);
}

platform::RefPtr<IPluginView> CCustomCondensedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CCustomCondensedView());
}

platform::HRESULT CCustomCondensedView::CreatePageView() {
  const platform::RefPtr<CCustomPageView> page_view = CCustomPageView::Create();
  if (!page_view) {
    return platform::E_OUTOFMEMORY;
  }
  SetPageView(platform::RefPtr<IPageView>(page_view.Get()));
  return platform::S_OK;
}

platform::HRESULT CCustomCondensedView::BindPageView(ElementPathMap* paths) {
  return static_cast<CCustomPageView*>(PageView())->BindPaths(paths);
}

}  // namespace home
