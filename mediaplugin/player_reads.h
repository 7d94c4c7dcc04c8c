#pragma once

// What the plug-in reads from the player and the few things it asks of it, each as one call over the
// player's core. None keeps anything; every value read is released. Player's thread.

#include <cstdint>

#include "include/media/media_records.h"
#include "include/media/player_interfaces.h"
#include "platform/base/bstr.h"
#include "platform/base/ref_ptr.h"

namespace mediaplugin {

// Describes the item at `index` of the current playlist, or the current item for kNoIndex. E_POINTER
// without core; E_OUTOFMEMORY when there is no current item, E_FAIL when its index or the playlist is
// unknown; the player's failure otherwise. S_FALSE when only the duration is unknown (it is then 0).
platform::HRESULT FillItemInfo(media::IWMPCore* core, std::int32_t index, media::MediaItemInfo* info);

// The item at `index` of the current playlist, or the current item for kNoIndex.
platform::HRESULT MediaAt(media::IWMPCore* core, std::int32_t index, platform::RefPtr<media::IWMPMedia>* media);

// kNoIndex on any failure.
std::int32_t GetCurrentIndex(media::IWMPCore* core);
// -1 on any failure.
std::int32_t GetPlaylistCount(media::IWMPCore* core);
bool PlaylistHasItems(media::IWMPCore* core);
// The current item has a source.
bool HasCurrentMedia(media::IWMPCore* core);
// The player's name of the current item; empty when it has none.
platform::Bstr CurrentMediaName(media::IWMPCore* core);

// Seconds; 0.0 on any failure.
double GetPosition(media::IWMPCore* core);
// E_POINTER without core, E_OUTOFMEMORY without controls.
platform::HRESULT SetPosition(media::IWMPCore* core, std::uint32_t milliseconds);
platform::HRESULT Step(media::IWMPCore* core, bool forward);
// Fills the five flags of `record` (all 0 first).
platform::HRESULT GetControlAvailability(media::IWMPCore* core, media::MediaControlsRecord* record);

}  // namespace mediaplugin
