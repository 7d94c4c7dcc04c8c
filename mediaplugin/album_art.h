#pragma once

// The album art that travels behind an item or state record: the item's bitmap, as its section
// description and its pixel rows (top-down), in a block of its own after the record. Player's thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "include/media/player_interfaces.h"

namespace mediaplugin {

// `record` with the art of the item at `index` (kNoIndex: the current item) appended, and its size word
// grown to match. E_FAIL when the item's metadata has no readable art or its bitmap is no section.
platform::HRESULT AppendAlbumArt(media::IWMPCore* core, std::int32_t index, std::span<const std::byte> record,
                                 std::vector<std::byte>* enlarged);

}  // namespace mediaplugin
