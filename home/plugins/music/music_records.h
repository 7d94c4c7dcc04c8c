#pragma once

// Reading the records the player's plug-in sends to the music model: the receiver's checks of sizes and
// art fields, the texts cut at their fields' ends, and the album art copied out. A refused record is
// reported by its HRESULT and nothing is handed out. Any thread; the records are borrowed for the call.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "home/plugins/music/music_track.h"
#include "include/media/media_records.h"
#include "platform/base/hresult.h"

namespace home {

// A copy of an album-art block as it arrived: Length, description, pixels and trailer.
using AlbumArtBlock = std::vector<std::byte>;

// What a record says about the art its slot holds.
enum class ArtChange {
  kKeep,     // no appendix, and the item still has art: the art held stays
  kDrop,     // the item has no art
  kReplace,  // the record carries new art
};

struct ReceivedItem {
  MusicTrack track;
  ArtChange art_change = ArtChange::kDrop;
  AlbumArtBlock art;
};

struct ReceivedState {
  media::MediaPlayState play_state = media::MediaPlayState::MEDIA_STATE_NONE;
  int current_index = 0;
  // A count the player does not know (negative) is 0.
  int playlist_count = 0;
  ReceivedItem item;
};

// The kind of a record of `size` bytes; E_INVALIDARG when it is too short for a header or its Size
// disagrees.
platform::HRESULT ReadRecordKind(std::span<const std::byte> record, media::MediaRecordKind* kind);
// Kinds MEDIA_REC_ITEM and MEDIA_REC_PREFETCH_ITEM. E_INVALIDARG for a size that fits neither the record nor the record
// with its art, E_FAIL for art on an item that says it has none.
platform::HRESULT ReadItemRecord(std::span<const std::byte> record, ReceivedItem* item);
// Kind kState, with the same checks.
platform::HRESULT ReadStateRecord(std::span<const std::byte> record, ReceivedState* state);

}  // namespace home
