#pragma once

// The views of custom plug-ins: their page views bind every text and image element of the layout's
// page subtree, depth first, and record each element's dotted path for the pages to read. UI thread only.

#include "home/plugins/custom/element_paths.h"
#include "home/plugins/views/condensed_view.h"
#include "home/plugins/views/expanded_view.h"
#include "home/plugins/views/page_view.h"

namespace home {

class CCustomPageView final : public CPageView {
 public:
  static platform::RefPtr<CCustomPageView> Create();

  // Binds the subtree afresh and fills `paths` with the bound elements.
  platform::HRESULT BindPaths(ElementPathMap* paths);
  // E_FAIL before the layout is bound; the page view's state, then every bound element under its own
  // name, so that elements a custom layout adds are seen too. The first failure ends it.
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;

 protected:
  // The custom binding stands; the numbered names mean nothing in a custom layout.
  platform::HRESULT BindNumberedElements(std::u16string_view exclusions, ViewKind kind) override;
  platform::HRESULT UpdateIcon() override { return platform::S_OK; }

 private:
  CCustomPageView() = default;
  ~CCustomPageView() override = default;
};

class CCustomExpandedView final : public CExpandedView {
 public:
  static platform::RefPtr<IPluginView> Create();
  // Both page views bind their (alike) subtrees; `paths` is filled from them.
  platform::HRESULT BindPageViews(ElementPathMap* paths);

 private:
  CCustomExpandedView() = default;
  ~CCustomExpandedView() override = default;
  platform::HRESULT CreatePageViews() override;
};

class CCustomCondensedView final : public CCondensedView {
 public:
  static platform::RefPtr<IPluginView> Create();
  platform::HRESULT BindPageView(ElementPathMap* paths);

 private:
  CCustomCondensedView() = default;
  ~CCustomCondensedView() override = default;
  platform::HRESULT CreatePageView() override;
};

}  // namespace home
