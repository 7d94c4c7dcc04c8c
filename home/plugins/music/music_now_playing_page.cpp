#include "home/plugins/music/music_now_playing_page.h"

#include <array>

#include "home/host/util/image_references.h"
#include "home/plugins/music/music_model.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

bool IsActive(media::MediaPlayState state) {
  return state == media::MediaPlayState::MEDIA_STATE_PLAYING || state == media::MediaPlayState::MEDIA_STATE_PAUSED;
}

// What the page saves as its play state for test tools, by page state.
constexpr platform::DWORD kSavedPlaying = 4;
constexpr platform::DWORD kSavedPaused = 3;
constexpr platform::DWORD kSavedNotCurrent = 2;
constexpr platform::DWORD kSavedNotUpdated = 0;

platform::DWORD SavedPlayState(MusicPageState state) {
  switch (state) {
    case MusicPageState::kPlaying:
      return kSavedPlaying;
    case MusicPageState::kPaused:
      return kSavedPaused;
    case MusicPageState::kInactive:
    case MusicPageState::kOtherTrack:
      return kSavedNotCurrent;
    case MusicPageState::kNotUpdated:
      break;
  }
  return kSavedNotUpdated;
}

}  // namespace

platform::HRESULT CMusicNowPlayingPageData::Update(int page_index, int player_index, int playlist_count,
                                                   media::MediaPlayState play_state, const MusicTrack& track,
                                                   framework::ScopedBitmap art) {
  RETURN_IF_FAILED(CPage::Initialize());
  RETURN_IF_FAILED(SetTexts(IsActive(play_state) && page_index == player_index, play_state, track));
  RETURN_IF_FAILED(SetPageString(this, track.title, PropertyId::kText1, kMusicTextChars));
  RETURN_IF_FAILED(SetPageString(this, track.author, PropertyId::kText2, kMusicTextChars));
  const char16_t* picture = track.picture_path.empty() ? DefaultPicture() : track.picture_path.c_str();
  RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kPicture, picture));
  page_index_ = page_index;
  playlist_count_ = playlist_count;
  ReadLaunchApplication();
  art_ = std::move(art);
  return platform::S_OK;
}

platform::HRESULT CMusicNowPlayingPageData::SetTexts(bool current, media::MediaPlayState play_state,
                                                     const MusicTrack& track) {
  if (current) {
    const bool playing = play_state == media::MediaPlayState::MEDIA_STATE_PLAYING;
    RETURN_IF_FAILED(
        SetMusicString(track.standard_kind ? MusicString::kOpenPlayerSoftKey : MusicString::kOpenPlayerSoftKeyShort,
                       PropertyId::kSoftKey2Text));
    RETURN_IF_FAILED(
        SetMusicString(playing ? MusicString::kPlayingTitle : MusicString::kPausedTitle, PropertyId::kTitle));
    std::array<char16_t, kMusicPicturePathChars> icon{};
    if (platform::Succeeded(GetClassImageName(kMusicName, playing ? kPauseActionImage : kPlayActionImage, icon))) {
      RETURN_IF_FAILED(SetPageProperty(this, PropertyId::kSmallIcon, icon.data()));
    }
    state_ = playing ? MusicPageState::kPlaying : MusicPageState::kPaused;
    return platform::S_OK;
  }
  RETURN_IF_FAILED(SetMusicString(
      track.standard_kind ? MusicString::kOtherTrackTitle : MusicString::kOtherTrackTitleShort, PropertyId::kTitle));
  const bool active = IsActive(play_state);
  RETURN_IF_FAILED(SetMusicString(active ? MusicString::kPlayThisSoftKey : MusicString::kOpenPlayerSoftKey,
                                  PropertyId::kSoftKey2Text));
  state_ = active ? MusicPageState::kOtherTrack : MusicPageState::kInactive;
  return platform::S_OK;
}

platform::HRESULT CMusicNowPlayingPageData::GetPicture(ImageRef* image) {
  if (!art_) {
    return CPage::GetPicture(image);
  }
  if (!image) {
    return platform::E_POINTER;
  }
  *image = ImageRef{};
  image->kind = ImageKind::kBitmap;
  image->bitmap = art_.Get();
  return platform::S_OK;
}

platform::HRESULT CMusicNowPlayingPageData::Select() {
  CMusic* model = Model();
  if (!model) {
    return platform::E_UNEXPECTED;
  }
  platform::HRESULT hr = platform::S_OK;
  if (state_ == MusicPageState::kPlaying) {
    model->SendPendingRefresh();
    hr = model->SendPlayerCommand(media::MediaCommand::MEDIA_CMD_PAUSE, 0, 0);
  } else {
    hr = model->SendPlayerCommand(media::MediaCommand::MEDIA_CMD_PLAY, 0, static_cast<platform::LPARAM>(page_index_));
    if (platform::Succeeded(hr)) {
      static_cast<void>(model->StartRefreshTimer());
      model->SetFollowing(true);
    }
  }
  if (platform::Succeeded(hr)) {
    return hr;
  }
  // The player is not there to take it: start it playing.
  RETURN_IF_FAILED(StartPlayer(kPlayerPlayArguments));
  return hr;
}

platform::HRESULT CMusicNowPlayingPageData::OpenPlayer() {
  return StartPlayer(kPlayerMainArguments);
}

platform::HRESULT CMusicNowPlayingPageData::DoAction(PageAction action) {
  CMusic* model = Model();
  switch (action) {
    case PageAction::kSelect:
      return Select();
    case PageAction::kSoftKey2:
      if (state_ == MusicPageState::kOtherTrack || state_ == MusicPageState::kNotUpdated) {
        return model ? model->ShowTrack(true) : platform::E_UNEXPECTED;
      }
      return OpenPlayer();
    case PageAction::kPlayPause:
      switch (state_) {
        case MusicPageState::kPlaying:
          return model ? model->SendPlayerCommand(media::MediaCommand::MEDIA_CMD_PAUSE, 0, 0) : platform::E_UNEXPECTED;
        case MusicPageState::kOtherTrack:
          return model ? model->ShowTrack(true) : platform::E_UNEXPECTED;
        case MusicPageState::kNotUpdated:
          return platform::S_OK;
        default:
          return platform::E_NOTIMPL;
      }
    default:
      return platform::E_NOTIMPL;
  }
}

platform::HRESULT CMusicNowPlayingPageData::SaveToRegistry(platform::HKEY key) {
  RETURN_IF_FAILED(CPage::SaveToRegistry(key));
  return platform::RegistrySetDWORD(key, u"", kPlayStateValue, SavedPlayState(state_));
}

}  // namespace home
