#pragma once

// CMusicNowPlayingPageData: the page of one playlist item. The model builds one with Update for every
// item it shows or prefetches; afterwards the page changes no more. Its actions depend on what the item
// is to the player: the current item playing or paused, any item while the player is stopped, or another
// item while it plays. UI thread only.

#include "framework/core/resources/gdi_handles.h"
#include "home/plugins/music/music_page.h"
#include "home/plugins/music/music_track.h"
#include "include/media/media_records.h"

namespace home {

constexpr PageKind kMusicNowPlayingPageKind = 1;

// What the page's item is to the player.
enum class MusicPageState : int {
  kNotUpdated = 0,
  kPlaying = 1,     // the current item, playing
  kPaused = 2,      // the current item, paused
  kInactive = 3,    // any item while the player neither plays nor pauses
  kOtherTrack = 4,  // not the current item while the player plays or pauses
};

class CMusicNowPlayingPageData final : public CMusicPage {
 public:
  explicit CMusicNowPlayingPageData(CMusic* model) : CMusicPage(model) {}

  // Fills the page for item `page_index` of `playlist_count`; `art` (may be empty) becomes the page's own.
  // A failed text ends it with that error, and the page is not to be shown.
  platform::HRESULT Update(int page_index, int player_index, int playlist_count, media::MediaPlayState play_state,
                           const MusicTrack& track, framework::ScopedBitmap art);

  PageKind GetKind() const override { return kMusicNowPlayingPageKind; }
  // The album art when there is some, else the picture property.
  platform::HRESULT GetPicture(ImageRef* image) override;
  platform::HRESULT DoAction(PageAction action) override;
  platform::HRESULT SaveToRegistry(platform::HKEY key) override;
  platform::HRESULT LoadDefaultIcon() override { return LoadDefaultPicture(kNoAlbumArtImage); }

  MusicPageState State() const { return state_; }
  int PageIndex() const { return page_index_; }
  int PlaylistCount() const { return playlist_count_; }

 protected:
  ~CMusicNowPlayingPageData() override = default;

 private:
  platform::HRESULT SetTexts(bool current, media::MediaPlayState play_state, const MusicTrack& track);
  platform::HRESULT Select();
  platform::HRESULT OpenPlayer();

  int page_index_ = kNoTrack;
  int playlist_count_ = 0;
  MusicPageState state_ = MusicPageState::kNotUpdated;
  framework::ScopedBitmap art_;
};

}  // namespace home
