// CMusic: the item, state and prefetch records.

#include "home/plugins/music/music_model.h"

namespace home {
namespace {

bool IsShownState(media::MediaPlayState state) {
  return state == media::MediaPlayState::MEDIA_STATE_STOPPED || state == media::MediaPlayState::MEDIA_STATE_PAUSED ||
         state == media::MediaPlayState::MEDIA_STATE_PLAYING;
}

// The art a slot holds after a record for `index`: art kept from before belongs to the slot's item only.
void TakeArt(ReceivedItem&& received, int slot_index, AlbumArtBlock* art) {
  switch (received.art_change) {
    case ArtChange::kReplace:
      *art = std::move(received.art);
      return;
    case ArtChange::kKeep:
      if (slot_index == received.track.index) {
        return;
      }
      break;
    case ArtChange::kDrop:
      break;
  }
  art->clear();
}

}  // namespace

platform::HRESULT CMusic::OnItemRecord(std::span<const std::byte> record) {
  ReceivedItem received;
  RETURN_IF_FAILED(ReadItemRecord(record, &received));
  // An answer nobody asked for is taken as the first item.
  const int requested = requested_index_ == kNoTrack ? 0 : requested_index_;
  if (received.track.index != requested) {
    return platform::E_FAIL;
  }
  requested_index_ = requested;
  shown_index_ = requested;
  const int slot_index = current_.track.index;
  current_.track = received.track;
  TakeArt(std::move(received), slot_index, &current_.art);
  following_ = playlist_count_ != 0 && player_index_ == shown_index_;
  RETURN_IF_FAILED(RebuildCurrentPage(shown_index_));
  return UpdateCondensedPage();
}

platform::HRESULT CMusic::OnStateRecord(std::span<const std::byte> record) {
  ReceivedState state;
  RETURN_IF_FAILED(ReadStateRecord(record, &state));
  const int old_count = playlist_count_;
  const media::MediaPlayState old_state = play_state_;
  if (state.play_state == media::MediaPlayState::MEDIA_STATE_IDLE &&
      old_state != media::MediaPlayState::MEDIA_STATE_IDLE) {
    following_ = true;
  }
  // A play command is on its way: what the player says before it starts playing is stale.
  if (refresh_pending_ && state.play_state != media::MediaPlayState::MEDIA_STATE_PLAYING) {
    return platform::S_FALSE;
  }
  ApplyStateRecord(state);
  RETURN_IF_FAILED(UpdateCondensedPage());
  FollowStateChange(old_count, old_state);
  const bool count_changed = old_count > 0 && playlist_count_ != old_count;
  if ((play_state_ != old_state && IsShownState(play_state_)) || player_index_ != previous_player_index_ ||
      count_changed) {
    ResetPrefetches();
  }
  return platform::S_OK;
}

void CMusic::ApplyStateRecord(const ReceivedState& state) {
  ReceivedItem item = state.item;
  const bool art_belongs = item.art_change != ArtChange::kKeep || current_.track.index == item.track.index;
  TakeArt(std::move(item), current_.track.index, &current_.art);
  current_.track = state.item.track;
  if (!art_belongs) {
    // The art held was another item's: the page waits for the player's own description of this one.
    current_.track.index = kNoTrack;
  }
  state_track_ = state.item.track;
  previous_player_index_ = player_index_;
  // An index the player does not know counts as its first item.
  player_index_ = state.current_index < 0 ? 0 : state.current_index;
  playlist_count_ = state.playlist_count;
  play_state_ = state.play_state;
}

void CMusic::FollowStateChange(int old_count, media::MediaPlayState old_state) {
  const bool playing = play_state_ == media::MediaPlayState::MEDIA_STATE_PLAYING;
  const bool paused = play_state_ == media::MediaPlayState::MEDIA_STATE_PAUSED;
  if (playlist_count_ > 0 && old_count == 0) {
    shown_index_ = following_ ? player_index_ : 0;
    ChooseTransition(MusicTransition::kShow);
    static_cast<void>(RebuildCurrentPage(shown_index_));
    return;
  }
  const bool count_changed = old_count > 0 && playlist_count_ != old_count;
  const bool changed = play_state_ != old_state || (playing && shown_index_ == player_index_) || count_changed;
  if (!changed) {
    return;
  }
  if ((following_ && (playing || paused)) || shown_index_ >= playlist_count_) {
    MusicTransition kind = MusicTransition::kShow;
    if (shown_index_ > player_index_) {
      kind = MusicTransition::kPrevious;
    } else if (shown_index_ < player_index_) {
      kind = MusicTransition::kNext;
    }
    ChooseTransition(kind);
    shown_index_ = player_index_;
    if (paused) {
      PushPausedElapsed(true);
    }
  } else {
    ChooseTransition(MusicTransition::kShow);
  }
  static_cast<void>(RebuildCurrentPage(shown_index_));
  if (playing && shown_index_ == player_index_) {
    following_ = true;
  }
}

void CMusic::ResetPrefetches() {
  next_.track.index = kNoTrack;
  previous_.track.index = kNoTrack;
  pending_next_ = kNoTrack;
  pending_previous_ = kNoTrack;
  if (playlist_count_ <= 0) {
    return;
  }
  static_cast<void>(PrefetchNext(shown_index_, false));
  static_cast<void>(PrefetchPrevious(shown_index_, false));
}

platform::HRESULT CMusic::OnPrefetchRecord(std::span<const std::byte> record) {
  ReceivedItem received;
  RETURN_IF_FAILED(ReadItemRecord(record, &received));
  const int index = received.track.index;
  struct Side {
    int* pending;
    Slot* slot;
    int* page_index;
    platform::RefPtr<CMusicNowPlayingPageData>* page;
    bool* refresh;
  };
  const Side sides[] = {
      {&pending_next_, &next_, &next_page_index_, &next_page_, &next_refresh_},
      {&pending_previous_, &previous_, &previous_page_index_, &previous_page_, &previous_refresh_},
  };
  for (const Side& side : sides) {
    if (index == kNoTrack || index != *side.pending) {
      continue;
    }
    ReceivedItem copy = received;
    const int slot_index = side.slot->track.index;
    side.slot->track = copy.track;
    TakeArt(std::move(copy), slot_index, &side.slot->art);
    *side.page_index = index;
    platform::RefPtr<CMusicNowPlayingPageData> page;
    RETURN_IF_FAILED(BuildPage(side.slot->track, side.slot->art, index, &page));
    *side.page = std::move(page);
    *side.pending = kNoTrack;
    if (*side.refresh) {
      *side.refresh = false;
      static_cast<void>(PostRefreshViews(RefreshKind::kExpanded));
    }
  }
  return platform::S_OK;
}

}  // namespace home
