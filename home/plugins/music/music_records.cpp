#include "home/plugins/music/music_records.h"

#include <cstring>
#include <string_view>

namespace home {
namespace {

template <typename Record>
Record CopyRecord(std::span<const std::byte> bytes) {
  Record record;
  std::memcpy(&record, bytes.data(), sizeof(Record));
  return record;
}

// The text of a field, up to its terminator; the field's last character counts as one in any case.
template <std::size_t N>
std::u16string FieldText(const char16_t (&field)[N]) {
  const std::u16string_view text(field, N - 1);
  return std::u16string(text.substr(0, text.find(u'\0')));
}

MusicTrack TrackOf(const media::MediaItemInfo& info) {
  MusicTrack track;
  track.title = FieldText(info.title);
  track.author = FieldText(info.author);
  track.picture_path = FieldText(info.picture_path);
  track.index = info.index;
  track.standard_kind = info.kind_flag != media::MediaKindFlag::kOther;
  track.has_art = info.has_art != 0;
  return track;
}

// The appendix behind a record of `base_size` bytes whose item says `has_art`.
platform::HRESULT ReadArt(std::span<const std::byte> record, std::size_t base_size, bool has_art, ReceivedItem* item) {
  if (record.size() == base_size) {
    item->art_change = has_art ? ArtChange::kKeep : ArtChange::kDrop;
    return platform::S_OK;
  }
  if (record.size() < base_size + media::kAlbumArtOverhead) {
    return platform::E_INVALIDARG;
  }
  if (!has_art) {
    return platform::E_FAIL;
  }
  std::uint32_t length = 0;
  std::memcpy(&length, record.data() + base_size, sizeof(length));
  if (record.size() - base_size != length) {
    return platform::E_INVALIDARG;
  }
  const std::span<const std::byte> block = record.subspan(base_size);
  item->art.assign(block.begin(), block.end());
  item->art_change = ArtChange::kReplace;
  return platform::S_OK;
}

}  // namespace

platform::HRESULT ReadRecordKind(std::span<const std::byte> record, media::MediaRecordKind* kind) {
  if (!kind || record.size() < sizeof(media::MediaRecordHeader)) {
    return platform::E_INVALIDARG;
  }
  const auto header = CopyRecord<media::MediaRecordHeader>(record);
  if (header.size != record.size()) {
    return platform::E_INVALIDARG;
  }
  *kind = header.kind;
  return platform::S_OK;
}

platform::HRESULT ReadItemRecord(std::span<const std::byte> record, ReceivedItem* item) {
  if (!item || record.size() < sizeof(media::MediaItemRecord)) {
    return platform::E_INVALIDARG;
  }
  const auto fixed = CopyRecord<media::MediaItemRecord>(record);
  ReceivedItem received;
  RETURN_IF_FAILED(ReadArt(record, sizeof(media::MediaItemRecord), fixed.info.has_art != 0, &received));
  received.track = TrackOf(fixed.info);
  *item = std::move(received);
  return platform::S_OK;
}

platform::HRESULT ReadStateRecord(std::span<const std::byte> record, ReceivedState* state) {
  if (!state || record.size() < sizeof(media::MediaStateRecord)) {
    return platform::E_INVALIDARG;
  }
  const auto fixed = CopyRecord<media::MediaStateRecord>(record);
  ReceivedState received;
  RETURN_IF_FAILED(ReadArt(record, sizeof(media::MediaStateRecord), fixed.info.has_art != 0, &received.item));
  received.item.track = TrackOf(fixed.info);
  received.play_state = fixed.play_state;
  received.current_index = fixed.current_index;
  received.playlist_count = fixed.playlist_count < 0 ? 0 : fixed.playlist_count;
  *state = std::move(received);
  return platform::S_OK;
}

}  // namespace home
