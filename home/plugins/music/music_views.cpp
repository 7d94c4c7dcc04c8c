#include "home/plugins/music/music_views.h"

#include <array>

#include "home/host/util/text_format.h"
#include "home/plugins/music/music_model.h"
#include "platform/base/format.h"

namespace home {
namespace {

// The title with the elapsed time, in characters with the terminator.
constexpr std::size_t kElapsedTitleChars = 50;
constexpr char16_t kTitleElement[] = u"Text 1";

bool IsDrag(PageTransition transition) {
  return transition == PageTransition::kSettleBack || transition == PageTransition::kSlideAway;
}

}  // namespace

bool ShowsElapsedTime(CPage* page) {
  if (!page || page->GetKind() != kMusicNowPlayingPageKind) {
    return false;
  }
  const MusicPageState state = static_cast<CMusicNowPlayingPageData*>(page)->State();
  return state == MusicPageState::kPlaying || state == MusicPageState::kPaused;
}

platform::RefPtr<CMusicPageView> CMusicPageView::Create() {
  return platform::RefPtr<CMusicPageView>::Adopt(new CMusicPageView());
}

platform::HRESULT CMusicPageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  RETURN_IF_FAILED(CPageView::SetData(page, current_index, page_count, kind));
  if (!ShowsElapsedTime(page)) {
    return platform::S_OK;
  }
  std::array<char16_t, kElapsedTextChars> elapsed{};
  if (platform::Failed(GetPlayerElapsedText(elapsed))) {
    return platform::S_OK;
  }
  return SetElapsedTitle(elapsed.data());
}

platform::HRESULT CMusicPageView::AnimateTransition(PageTransition transition) {
  if (IsDrag(transition)) {
    if (!GetPage()) {
      return platform::E_UNEXPECTED;
    }
    if (IsMusicModelBusy(GetPage())) {
      return platform::E_FAIL;
    }
  }
  return CPageView::AnimateTransition(transition);
}

platform::HRESULT CMusicPageView::SetElapsedTitle(const char16_t* text) {
  CPage* page = GetPage();
  if (!page || !text || text[0] == 0 || !Root()) {
    return platform::S_OK;
  }
  framework::CText* title = FindText(kTitleElement);
  if (!title) {
    return platform::S_OK;
  }
  std::array<char16_t, kElapsedTitleChars> joined{};
  const platform::HRESULT hr = platform::StringCchPrintf(joined, u"%s (%s)", page->GetTitle(), text);
  if (platform::Failed(hr) && hr != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    return hr;
  }
  return title->SetText(joined.data());
}

platform::RefPtr<IPluginView> CMusicExpandedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CMusicExpandedView());
}

platform::HRESULT CMusicExpandedView::QueryInterface(const platform::IID& iid, void** object) {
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

platform::HRESULT CMusicExpandedView::CreatePageViews() {
  platform::RefPtr<CMusicPageView> first = CMusicPageView::Create();
  platform::RefPtr<CMusicPageView> second = CMusicPageView::Create();
  if (!first || !second) {
    return platform::E_OUTOFMEMORY;
  }
  SetPageViews(first, second);
  return platform::S_OK;
}

platform::HRESULT CMusicExpandedView::ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) {
  auto* music = dynamic_cast<CMusic*>(model);
  if (!music) {
    return platform::E_INVALIDARG;
  }
  music->SetTransitionDirection(transition);
  return CExpandedView::ShowPage(model, transition, kind);
}

void CMusicExpandedView::SetElapsedTime(const char16_t* text) {
  if (auto* page_view = static_cast<CMusicPageView*>(CurrentPageView())) {
    static_cast<void>(page_view->SetElapsedTitle(text));
  }
}

}  // namespace home
