// Reads each input as a record the player's plug-in sent to the music model: its kind, then the item or
// state it describes and the album art it carries, which is rebuilt into a bitmap. Any input must end in
// a result, a refusal for a hostile one, without a fault the sanitizer sees.

#include <cstddef>
#include <cstdint>
#include <span>

#include "home/plugins/music/album_art.h"
#include "home/plugins/music/music_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> record(reinterpret_cast<const std::byte*>(data), size);
  media::MediaRecordKind kind{};
  if (platform::Failed(home::ReadRecordKind(record, &kind))) {
    return 0;
  }
  home::ReceivedItem item;
  if (kind == media::MediaRecordKind::MEDIA_REC_STATE) {
    home::ReceivedState state;
    if (platform::Succeeded(home::ReadStateRecord(record, &state))) {
      item = std::move(state.item);
    }
  } else if (platform::Failed(home::ReadItemRecord(record, &item))) {
    return 0;
  }
  static_cast<void>(home::CreateAlbumArtBitmap(item.art));
  return 0;
}
