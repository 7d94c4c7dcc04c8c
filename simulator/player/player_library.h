#pragma once

// The stand-in player's library as the phone keeps it: one registry key a track under HKCU
// "Software\Atrium\Player\Library", named by its place from 0, with the track's title, author, length and
// cover. The simulator's `track` command adds to it, and hands a running player each track it adds; a
// player that starts reads it whole. Any thread.

#include <vector>

#include "platform/base/hresult.h"
#include "simulator/player/player_link.h"

namespace simulator {

// Appends the track; the registry's failure is returned.
platform::HRESULT StoreTrack(const PlayerTrackRecord& track);
// Every track kept, in order; a track whose key cannot be read ends the list.
std::vector<PlayerTrackRecord> ReadLibrary();

}  // namespace simulator
