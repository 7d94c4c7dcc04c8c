#pragma once

// MusicTrack: the model's own copy of what the player told of one playlist item, taken from a received
// record and kept as ordinary texts. An empty slot has index kNoTrack.

#include <string>

namespace home {

constexpr int kNoTrack = -1;

struct MusicTrack {
  std::u16string title;
  std::u16string author;
  std::u16string picture_path;
  int index = kNoTrack;
  // The player's kind mark: true for ordinary tracks, which get the first set of texts.
  bool standard_kind = true;
  bool has_art = false;

  bool IsEmpty() const { return index == kNoTrack; }
};

}  // namespace home
