#include "home/plugins/music/lumen_music_views.h"

#include <array>

#include "home/host/util/text_format.h"
#include "platform/base/format.h"

namespace home {
namespace {

// The page counters of the general resource module: while the track plays, and for the other pages.
constexpr platform::UINT kPlayingCounterStringId = 1700;
constexpr platform::UINT kTrackCounterStringId = 1814;

}  // namespace

platform::RefPtr<CLumenMusicPageView> CLumenMusicPageView::Create() {
  return platform::RefPtr<CLumenMusicPageView>::Adopt(new CLumenMusicPageView());
}

platform::HRESULT CLumenMusicPageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  RETURN_IF_FAILED(CLumenPageView::SetData(page, current_index, page_count, kind));
  if (!ShowsElapsedTime(page)) {
    return platform::S_OK;
  }
  std::array<char16_t, kElapsedTextChars> elapsed{};
  if (platform::Failed(GetPlayerElapsedText(elapsed))) {
    return platform::S_OK;
  }
  return SetElapsedTitle(elapsed.data());
}

platform::HRESULT CLumenMusicPageView::FormatPageCounter(std::span<char16_t> buffer, int index, int count) {
  return FormatCounter(buffer, ShowsElapsedTime(GetPage()) ? kPlayingCounterStringId : kTrackCounterStringId, index,
                       count);
}

platform::HRESULT CLumenMusicPageView::SetElapsedTitle(const char16_t* text) {
  if (!GetPage()) {
    return TitleHolder().SetText(u"", false);
  }
  std::array<char16_t, kLumenTextChars> title{};
  RETURN_IF_FAILED(GetFittedTitle(title));
  if (!text || text[0] == 0) {
    return TitleHolder().SetText(title.data(), false);
  }
  std::array<char16_t, kLumenTextChars> joined{};
  const platform::HRESULT hr = platform::StringCchPrintf(joined, u"%s (%s)", title.data(), text);
  if (platform::Failed(hr) && hr != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    return hr;
  }
  return TitleHolder().SetText(joined.data(), false);
}

platform::RefPtr<IPluginView> CLumenMusicView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(static_cast<CLumenExpandedView*>(new CLumenMusicView()));
}

platform::HRESULT CLumenMusicView::QueryInterface(const platform::IID& iid, void** object) {
  if (!object) {
    return platform::E_POINTER;
  }
  *object = nullptr;
  if (iid != IElapsedTimeView::kIid) {
    return platform::E_NOINTERFACE;
  }
  *object = static_cast<IElapsedTimeView*>(this);
  AddRef();
  return platform::S_OK;
}

platform::HRESULT CLumenMusicView::CreatePageViews() {
  platform::RefPtr<CLumenMusicPageView> first = CLumenMusicPageView::Create();
  platform::RefPtr<CLumenMusicPageView> second = CLumenMusicPageView::Create();
  if (!first || !second) {
    return platform::E_OUTOFMEMORY;
  }
  SetPageViews(first, second);
  return platform::S_OK;
}

// Both page views are this view's own CLumenMusicPageViews.
platform::HRESULT CLumenMusicView::ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) {
  RETURN_IF_FAILED(CLumenExpandedView::ShowPage(model, transition, kind));
  if (auto* left = static_cast<CLumenMusicPageView*>(OtherPageView())) {
    static_cast<void>(left->SetElapsedTitle(nullptr));
  }
  return platform::S_OK;
}

void CLumenMusicView::SetElapsedTime(const char16_t* text) {
  if (auto* page_view = static_cast<CLumenMusicPageView*>(CurrentPageView())) {
    static_cast<void>(page_view->SetElapsedTitle(text));
  }
}

}  // namespace home
