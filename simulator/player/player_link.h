#pragma once

// What the simulator tells the player stand-in: WM_COPYDATA sent to the player's main window, the
// command in dwData. Only WM_COPYDATA crosses between the two processes, so each command is one copy;
// the data is read during the send only.

#include <cstddef>
#include <cstdint>

#include "platform/windowing/window_types.h"

namespace simulator {

// The player's main window: the top-level window by whose class the home screen knows the player runs.
constexpr char16_t kPlayerWindowClass[] = u"WMP for Mobile Devices";
constexpr char16_t kPlayerWindowTitle[] = u"Windows Media";

enum class PlayerCommand : platform::ULONG_PTR {
  kAddTrack = 1,  // data: one PlayerTrackRecord; the track joins the library and the playlist
  kPlay = 2,
  kPause = 3,
  kNext = 4,
  kError = 5,  // the current item cannot be played: the player stops and reports a media error
  kQuit = 6,   // unloads the plug-in and ends the program
};

constexpr std::size_t kTrackTextChars = 100;
constexpr std::size_t kTrackPathChars = 260;

// Texts end in a terminator within their field; the player forces the last one.
struct PlayerTrackRecord {
  char16_t title[kTrackTextChars] = {};
  char16_t author[kTrackTextChars] = {};
  // The device path of the cover picture, empty for none.
  char16_t cover[kTrackPathChars] = {};
  std::uint32_t seconds = 0;
};

}  // namespace simulator
