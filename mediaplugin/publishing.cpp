// The records the plug-in builds from the player's state and sends to its target.

#include <cstring>
#include <vector>

#include "mediaplugin/album_art.h"
#include "mediaplugin/player_reads.h"
#include "mediaplugin/wmp_plugin.h"

namespace mediaplugin {

using media::MediaPlayState;
using media::MediaRecordKind;

namespace {

template <typename Record>
std::span<std::byte> BytesOf(Record& record) {
  return std::as_writable_bytes(std::span(&record, 1));
}

bool IsPlaybackState(MediaPlayState state) {
  return state == MediaPlayState::MEDIA_STATE_STOPPED || state == MediaPlayState::MEDIA_STATE_PAUSED ||
         state == MediaPlayState::MEDIA_STATE_PLAYING;
}

}  // namespace

void CWmpPlugin::PublishState() {
  if (platform::Failed(FillItemInfo(core_.Get(), media::kNoIndex, &state_.info))) {
    state_.info = media::MediaItemInfo{};
  }
  bool with_art = false;
  if (IsPlaybackState(State()) && HasCurrentMedia(core_.Get())) {
    state_.current_index = GetCurrentIndex(core_.Get());
    if (state_.info.has_art == 1) {
      const platform::Bstr name = CurrentMediaName(core_.Get());
      if (!art_name_ || *art_name_ != name.View()) {
        art_name_ = std::u16string(name.View());
        with_art = true;
      }
    }
  }
  state_.playlist_count = GetPlaylistCount(core_.Get());
  if (with_art) {
    SendItemRecord(BytesOf(state_), state_.info);
    // Art that failed to go out must go with the next state record.
    if (state_.info.has_art == 0) {
      art_name_.reset();
    }
  } else {
    SendToTarget(BytesOf(state_));
  }
}

void CWmpPlugin::PublishPosition() {
  media::MediaPositionRecord record;
  record.header = {sizeof(record), MediaRecordKind::MEDIA_REC_POSITION};
  record.position_seconds = GetPosition(core_.Get());
  SendToTarget(BytesOf(record));
}

void CWmpPlugin::SendItem(std::int32_t index, MediaRecordKind kind) {
  if (!core_) {
    return;
  }
  media::MediaItemRecord record;
  record.header = {sizeof(record), kind};
  if (platform::Failed(FillItemInfo(core_.Get(), index, &record.info))) {
    return;
  }
  SendItemRecord(BytesOf(record), record.info);
}

void CWmpPlugin::SendItemRecord(std::span<std::byte> record, media::MediaItemInfo& info) {
  if (info.has_art == 1) {
    std::vector<std::byte> enlarged;
    if (platform::Succeeded(AppendAlbumArt(core_.Get(), info.index, record, &enlarged))) {
      SendToTarget(enlarged);
      return;
    }
    info.has_art = 0;
  }
  SendToTarget(record);
}

platform::HRESULT CWmpPlugin::SendControls() {
  media::MediaControlsRecord record;
  record.header = {sizeof(record), MediaRecordKind::MEDIA_REC_CONTROLS};
  const platform::HRESULT result = GetControlAvailability(core_.Get(), &record);
  SendToTarget(BytesOf(record));
  return result;
}

}  // namespace mediaplugin
