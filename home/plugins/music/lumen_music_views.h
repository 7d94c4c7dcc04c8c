#pragma once

// The music plug-in's view in the pictorial style: the title of the track that plays or is paused carries
// the elapsed play time, and the page counter says whether the track plays. UI thread only.

#include "home/plugins/music/music_views.h"
#include "home/plugins/views/lumen_expanded_view.h"
#include "home/plugins/views/lumen_page_view.h"

namespace home {

class CLumenMusicPageView final : public CLumenPageView {
 public:
  static platform::RefPtr<CLumenMusicPageView> Create();

  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;
  // The playing counter while the bound page's track plays or is paused, else the track counter.
  platform::HRESULT FormatPageCounter(std::span<char16_t> buffer, int index, int count) override;
  // The fitted title followed by " (<text>)"; the plain fitted title for a null or empty text; an empty
  // title without a page.
  platform::HRESULT SetElapsedTitle(const char16_t* text);

 private:
  CLumenMusicPageView() = default;
  ~CLumenMusicPageView() override = default;
};

class CLumenMusicView final : public CLumenExpandedView, public IElapsedTimeView {
 public:
  static platform::RefPtr<IPluginView> Create();

  // Answers IElapsedTimeView only.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CLumenExpandedView::AddRef(); }
  std::uint32_t Release() override { return CLumenExpandedView::Release(); }
  // The page view that leaves keeps no elapsed time in its title.
  platform::HRESULT ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) override;
  void SetElapsedTime(const char16_t* text) override;

 protected:
  platform::HRESULT CreatePageViews() override;

 private:
  CLumenMusicView() = default;
  ~CLumenMusicView() override = default;
};

}  // namespace home
