// CMusic: the page on screen, its prefetched neighbours and the condensed title.

#include <array>

#include "home/host/util/resource_modules.h"
#include "home/host/util/text_format.h"
#include "home/plugins/music/album_art.h"
#include "home/plugins/music/music_library_page.h"
#include "home/plugins/music/music_model.h"
#include "home/plugins/music/music_plugin.h"
#include "include/home/errors.h"
#include "platform/base/message_format.h"
#include "platform/shell/shell.h"

namespace home {

bool CMusic::IsLibraryShown() {
  platform::RefPtr<CPage> shown;
  return platform::Succeeded(GetDefaultPage(&shown)) && shown->GetKind() == kMusicLibraryPageKind;
}

platform::HRESULT CMusic::BuildPage(const MusicTrack& track, const AlbumArtBlock& art, int index,
                                    platform::RefPtr<CMusicNowPlayingPageData>* page) {
  platform::RefPtr<CMusicNowPlayingPageData> built = platform::MakeRef<CMusicNowPlayingPageData>(this);
  if (!built) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(built->Update(index, player_index_, playlist_count_, play_state_, track, CreateAlbumArtBitmap(art)));
  *page = std::move(built);
  return platform::S_OK;
}

platform::HRESULT CMusic::RebuildCurrentPage(int index) {
  if (playlist_count_ <= 0 || !IsPlayerPresent()) {
    bool already_shown = false;
    RETURN_IF_FAILED(ShowLibraryPage(&already_shown));
    return PostRefreshViews(RefreshKind::kBoth);
  }
  requested_index_ = index;
  current_index_ = index;
  if (current_.track.index != index) {
    return SendPlayerCommand(media::MediaCommand::MEDIA_CMD_GET_ITEM, static_cast<platform::WPARAM>(index), 0);
  }
  // The page is built for the index asked for, which is the one on screen from now on.
  shown_index_ = index;
  platform::RefPtr<CMusicNowPlayingPageData> page;
  RETURN_IF_FAILED(BuildPage(current_.track, current_.art, index, &page));
  SetDefaultPage(page.Get());
  SetPendingViewReset();
  RETURN_IF_FAILED(PostRefreshViews(RefreshKind::kBoth));
  RETURN_IF_FAILED(PrefetchNext(shown_index_, false));
  return PrefetchPrevious(shown_index_, false);
}

platform::HRESULT CMusic::ShowLibraryPage(bool* already_shown) {
  *already_shown = IsLibraryShown();
  if (!*already_shown) {
    platform::RefPtr<CMusicLibraryPageData> library = platform::MakeRef<CMusicLibraryPageData>(this);
    if (!library) {
      return platform::E_OUTOFMEMORY;
    }
    RETURN_IF_FAILED(library->Initialize());
    SetDefaultPage(library.Get());
    RETURN_IF_FAILED(UpdateCondensedPage());
  }
  // No neighbour of a playlist that is gone may come back as a page.
  next_ = Slot{};
  previous_ = Slot{};
  next_page_.Reset();
  previous_page_.Reset();
  next_page_index_ = kNoTrack;
  previous_page_index_ = kNoTrack;
  pending_next_ = kNoTrack;
  pending_previous_ = kNoTrack;
  SetPendingViewReset();
  ChooseTransition(MusicTransition::kRefresh);
  current_index_ = 0;
  playlist_count_ = 0;
  return platform::S_OK;
}

platform::HRESULT CMusic::PrefetchNext(int index, bool with_refresh) {
  if (pending_next_ != kNoTrack) {
    return platform::S_OK;
  }
  const int target = index + 1 >= GetCount(CountKind::kPages) ? 0 : index + 1;
  if (next_.track.index == target) {
    return platform::S_OK;
  }
  pending_next_ = target;
  const platform::HRESULT hr =
      SendPlayerCommand(media::MediaCommand::MEDIA_CMD_PREFETCH_ITEM, static_cast<platform::WPARAM>(target), 0);
  if (with_refresh && platform::Succeeded(hr)) {
    SetPendingViewReset();
    next_refresh_ = true;
  }
  return platform::S_OK;
}

platform::HRESULT CMusic::PrefetchPrevious(int index, bool with_refresh) {
  if (pending_previous_ != kNoTrack) {
    return platform::S_OK;
  }
  const int target = index - 1 < 0 ? GetCount(CountKind::kPages) - 1 : index - 1;
  if (target < 0 || previous_.track.index == target) {
    return platform::S_OK;
  }
  pending_previous_ = target;
  const platform::HRESULT hr =
      SendPlayerCommand(media::MediaCommand::MEDIA_CMD_PREFETCH_ITEM, static_cast<platform::WPARAM>(target), 0);
  if (with_refresh && platform::Succeeded(hr)) {
    SetPendingViewReset();
    previous_refresh_ = true;
  }
  return platform::S_OK;
}

platform::HRESULT CMusic::GetPage(int position, PositionMode mode, platform::RefPtr<CPage>* page) {
  Lock();
  // Position 0 is always the page on screen, and the library page has no neighbours.
  bool forward = false;
  bool backward = false;
  if (position != 0 && !IsLibraryShown()) {
    const int target = current_index_ + position;
    const bool relative = mode == PositionMode::kRelative;
    const bool at_next = !next_.track.IsEmpty() && target == next_.track.index;
    const bool at_previous = !at_next && !previous_.track.IsEmpty() && target == previous_.track.index;
    forward = at_next || (!at_previous && relative && position > 0);
    backward = at_previous || (!at_next && relative && position < 0);
  }
  platform::HRESULT hr = platform::S_OK;
  if (forward) {
    hr = GetNextPage(position, page);
  } else if (backward) {
    hr = GetPreviousPage(position, page);
  } else {
    hr = CPluginModel::GetPage(position, mode, page);
  }
  Unlock();
  return hr;
}

platform::HRESULT CMusic::GetNextPage(int position, platform::RefPtr<CPage>* page) {
  const int target = shown_index_ + position;
  if (!next_.track.IsEmpty() && next_page_ && next_page_index_ == target) {
    *page = next_page_;
    return platform::S_OK;
  }
  RETURN_IF_FAILED(PrefetchNext(shown_index_, true));
  // The window slides forward: the item on screen becomes the previous one.
  previous_.track = current_.track;
  previous_.art = std::move(current_.art);
  current_.art.clear();
  previous_page_index_ = shown_index_;
  platform::RefPtr<CPage> shown;
  if (platform::Succeeded(GetDefaultPage(&shown)) && shown->GetKind() == kMusicNowPlayingPageKind) {
    previous_page_ = platform::RefPtr<CMusicNowPlayingPageData>(static_cast<CMusicNowPlayingPageData*>(shown.Get()));
  }
  RETURN_IF_FAILED(PrefetchPrevious(target, false));
  next_page_.Reset();
  platform::RefPtr<CMusicNowPlayingPageData> built;
  if (!next_.track.IsEmpty()) {
    next_page_index_ = next_.track.index;
    RETURN_IF_FAILED(BuildPage(next_.track, next_.art, target, &built));
    next_page_ = built;
  } else {
    // A stand-by page until the player's answer arrives.
    RETURN_IF_FAILED(BuildPage(current_.track, AlbumArtBlock(), target, &built));
  }
  *page = std::move(built);
  return platform::S_OK;
}

platform::HRESULT CMusic::GetPreviousPage(int position, platform::RefPtr<CPage>* page) {
  const int target = shown_index_ + position;
  if (!previous_.track.IsEmpty() && previous_page_ && previous_page_index_ == target) {
    *page = previous_page_;
    return platform::S_OK;
  }
  RETURN_IF_FAILED(PrefetchPrevious(shown_index_, true));
  next_.track = current_.track;
  next_.art = std::move(current_.art);
  current_.art.clear();
  next_page_index_ = shown_index_;
  platform::RefPtr<CPage> shown;
  if (platform::Succeeded(GetDefaultPage(&shown)) && shown->GetKind() == kMusicNowPlayingPageKind) {
    next_page_ = platform::RefPtr<CMusicNowPlayingPageData>(static_cast<CMusicNowPlayingPageData*>(shown.Get()));
  }
  previous_page_.Reset();
  platform::RefPtr<CMusicNowPlayingPageData> built;
  if (!previous_.track.IsEmpty()) {
    previous_page_index_ = previous_.track.index;
    RETURN_IF_FAILED(BuildPage(previous_.track, previous_.art, target, &built));
    previous_page_ = built;
  } else {
    RETURN_IF_FAILED(BuildPage(current_.track, AlbumArtBlock(), target, &built));
  }
  *page = std::move(built);
  return platform::S_OK;
}

platform::HRESULT CMusic::SetCurrentPage(int position, PositionMode mode) {
  if (position == 0 && mode == PositionMode::kRelative) {
    return platform::S_OK;
  }
  Lock();
  const platform::HRESULT hr = [&]() -> platform::HRESULT {
    int index = -1;
    if (mode == PositionMode::kRelative) {
      index = current_index_ + position;
    } else if (mode == PositionMode::kAbsolute) {
      index = position;
    }
    if (index < 0 || index >= GetCount(CountKind::kPages)) {
      return E_PAGE_INDEX_OUT_OF_RANGE;
    }
    if (next_page_ && index == next_page_index_) {
      SetDefaultPage(next_page_.Get());
      current_ = std::move(next_);
      next_ = Slot{};
      next_page_.Reset();
      next_page_index_ = kNoTrack;
    } else if (previous_page_ && index == previous_page_index_) {
      SetDefaultPage(previous_page_.Get());
      current_ = std::move(previous_);
      previous_ = Slot{};
      previous_page_.Reset();
      previous_page_index_ = kNoTrack;
    } else {
      platform::RefPtr<CPage> page;
      RETURN_IF_FAILED(GetPage(index - current_index_, PositionMode::kRelative, &page));
      SetDefaultPage(page.Get());
    }
    current_index_ = index;
    shown_index_ = index;
    following_ = playlist_count_ != 0 && index == player_index_;
    RETURN_IF_FAILED(PrefetchNext(index, false));
    return PrefetchPrevious(index, false);
  }();
  Unlock();
  return hr;
}

platform::HRESULT CMusic::UpdateCondensedPage() {
  CPage* condensed = CondensedPage();
  if (!condensed) {
    return platform::S_OK;
  }
  MusicString format_id = MusicString::kCondensedIdle;
  if (IsPlayerPresent() && play_state_ == media::MediaPlayState::MEDIA_STATE_PLAYING) {
    format_id = MusicString::kCondensedPlaying;
  } else if (IsPlayerPresent() && play_state_ == media::MediaPlayState::MEDIA_STATE_PAUSED) {
    format_id = MusicString::kCondensedPaused;
  }
  const std::u16string format =
      platform::SHGetResourceString(GetResourceModule(), static_cast<platform::UINT>(format_id));
  std::array<char16_t, kMusicTextChars> title{};
  // A long title is cut to fit; that is no failure.
  const platform::HRESULT hr =
      platform::FormatMessageInserts(title, format, nullptr, std::u16string_view(state_track_.title));
  if (platform::Failed(hr) && hr != platform::STRSAFE_E_INSUFFICIENT_BUFFER) {
    return hr;
  }
  return SetPageString(condensed, title.data(), PropertyId::kTitle, kMusicTextChars);
}

void CMusic::PushPausedElapsed(bool push) {
  platform::RefPtr<CPage> shown;
  if (play_state_ != media::MediaPlayState::MEDIA_STATE_PAUSED || shown_index_ != player_index_ ||
      platform::Failed(GetDefaultPage(&shown)) || shown->GetKind() != kMusicNowPlayingPageKind) {
    return;
  }
  std::array<char16_t, kElapsedTextChars> elapsed{};
  if (platform::Succeeded(GetPlayerElapsedText(elapsed)) && push && plugin_) {
    plugin_->SetElapsedTime(elapsed.data());
  }
}

}  // namespace home
