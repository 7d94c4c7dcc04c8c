#pragma once

// The music plug-in's views in the Slate and Quartz styles: the expanded view shows the elapsed play time
// after the title of the playing (or paused) track, hands the transitions it is asked for to the music
// model, and refuses page drags while the model is about to replace the pages. UI thread only.

#include "home/plugins/views/expanded_view.h"
#include "home/plugins/views/page_view.h"

namespace home {

// The elapsed time of the player, as the music plug-in gets it from its expanded view.
class IElapsedTimeView : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x985DC9F5, 0xE1DF, 0x4C83, {0xB3, 0x6F, 0xD4, 0x9B, 0xF8, 0xF4, 0x54, 0xB7}};
  // `text` (null or empty: none) goes after the current page's title.
  virtual void SetElapsedTime(const char16_t* text) = 0;

 protected:
  ~IElapsedTimeView() = default;
};

// The now-playing page while its track plays or is paused: the pages that show the elapsed time.
bool ShowsElapsedTime(CPage* page);

// A page view whose "Text 1" shows "<title> (<elapsed>)" for the track that plays or is paused.
class CMusicPageView final : public CPageView {
 public:
  static platform::RefPtr<CMusicPageView> Create();

  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;
  // E_FAIL for a drag while the model's pages are about to change; E_UNEXPECTED for one without a page.
  platform::HRESULT AnimateTransition(PageTransition transition) override;
  // Nothing without a page or a text.
  platform::HRESULT SetElapsedTitle(const char16_t* text);

 protected:
  CMusicPageView() = default;
  ~CMusicPageView() override = default;
};

class CMusicExpandedView final : public CExpandedView, public IElapsedTimeView {
 public:
  static platform::RefPtr<IPluginView> Create();

  // Answers IElapsedTimeView only.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CExpandedView::AddRef(); }
  std::uint32_t Release() override { return CExpandedView::Release(); }
  // The transition also goes to the music model, which the view must be shown; E_INVALIDARG otherwise.
  platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) override;
  void SetElapsedTime(const char16_t* text) override;

 protected:
  CMusicExpandedView() = default;
  ~CMusicExpandedView() override = default;

  platform::HRESULT CreatePageViews() override;
};

}  // namespace home
