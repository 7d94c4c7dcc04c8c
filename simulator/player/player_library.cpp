/*
 * Keeps the player's tracks in the registry: a numbered subkey for each track, and a count value
 * in the parent key. StoreTrack writes to the subkey numbered by the present count and raises the
 * count last; ReadLibrary walks from 0 up to that count. The count therefore decides what belongs
 * to the library, and a subkey at or past it is not read.
 */
#include "simulator/player/player_library.h"

#include <string>

#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace simulator {
namespace {

constexpr std::u16string_view kLibraryKey = u"Software\\Atrium\\Player\\Library";
constexpr std::u16string_view kCountValue = u"Count";
constexpr std::u16string_view kTitleValue = u"Title";
constexpr std::u16string_view kAuthorValue = u"Author";
constexpr std::u16string_view kCoverValue = u"Cover";
constexpr std::u16string_view kSecondsValue = u"Seconds";

// Place 2 gives the library key followed by "\2". The digits are ASCII, so widening them char by
// char yields valid UTF-16.
std::u16string TrackKey(platform::DWORD place) {
  const std::string number = std::to_string(place);
  return std::u16string(kLibraryKey) + u"\\" + std::u16string(number.begin(), number.end());
}

platform::DWORD TrackCount() {
  platform::DWORD count = 0;
  // A failed read counts as an empty library, so the first track goes to place 0 without any
  // setup.
  if (platform::Failed(platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, kLibraryKey, kCountValue, &count))) {
    return 0;
  }
  return count;
}

}  // namespace

platform::HRESULT StoreTrack(const PlayerTrackRecord& track) {
  const platform::DWORD place = TrackCount();
  const std::u16string key = TrackKey(place);
  RETURN_IF_FAILED(platform::RegistrySetString(platform::HKEY_CURRENT_USER, key, kTitleValue, track.title));
  RETURN_IF_FAILED(platform::RegistrySetString(platform::HKEY_CURRENT_USER, key, kAuthorValue, track.author));
  RETURN_IF_FAILED(platform::RegistrySetString(platform::HKEY_CURRENT_USER, key, kCoverValue, track.cover));
  RETURN_IF_FAILED(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, key, kSecondsValue, track.seconds));
  // Written last, so that a failure above leaves the count alone and the next call reuses the same
  // place. With 3 tracks stored, the new one goes to place 3 and the count becomes 4.
  return platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, kLibraryKey, kCountValue, place + 1);
}

std::vector<PlayerTrackRecord> ReadLibrary() {
  std::vector<PlayerTrackRecord> tracks;
  const platform::DWORD count = TrackCount();
  for (platform::DWORD place = 0; place < count; ++place) {
    const std::u16string key = TrackKey(place);
    PlayerTrackRecord track;
    if (platform::Failed(platform::RegistryGetString(platform::HKEY_CURRENT_USER, key, kTitleValue, track.title)) ||
        platform::Failed(platform::RegistryGetString(platform::HKEY_CURRENT_USER, key, kAuthorValue, track.author)) ||
        platform::Failed(platform::RegistryGetString(platform::HKEY_CURRENT_USER, key, kCoverValue, track.cover)) ||
        platform::Failed(platform::RegistryGetDWORD(platform::HKEY_CURRENT_USER, key, kSecondsValue, &track.seconds))) {
      // One failed value drops the whole record; only complete ones reach the list.
      break;
    }
    tracks.push_back(track);
  }
  return tracks;
}

}  // namespace simulator
