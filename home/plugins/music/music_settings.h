#pragma once

// What the music plug-in reads from the registry and the resource module: its key and values, the
// player's default program and window class, the class images of its pages and the ids of its texts.

#include <cstddef>

#include "platform/base/types.h"

namespace home {

// The model's name: its plug-in key and the icon source and class name of its pages.
constexpr char16_t kMusicName[] = u"CMusic";
constexpr char16_t kMusicSettingsKey[] = u"Software\\Zerizozed\\Plaza\\CMusic";
constexpr char16_t kMusicDefaultPageKey[] = u"Software\\Zerizozed\\Plaza\\CMusic\\DefaultPage";

// The media player's top-level window class, by which its presence is known.
constexpr char16_t kAppClassValue[] = u"AppClass";
constexpr char16_t kDefaultAppClass[] = u"WMP for Mobile Devices";
constexpr std::size_t kAppClassChars = 128;
// The program the pages start.
constexpr char16_t kAppLaunchValue[] = u"AppLaunch";
constexpr char16_t kDefaultAppLaunch[] = u"wmplayer.exe";
constexpr std::size_t kAppLaunchChars = 128;
// The library page's optional second line.
constexpr char16_t kShowText2Value[] = u"ShowText2";

// The player's command lines.
constexpr char16_t kPlayerMainArguments[] = u"-task main";
constexpr char16_t kPlayerLibraryArguments[] = u"-task library";
constexpr char16_t kPlayerPlayArguments[] = u"-play";

// Class images of the "CMusic" class ("Images" under its key).
constexpr char16_t kPlayAllSongsImage[] = u"pzMusic_playallsongs";
constexpr char16_t kNoAlbumArtImage[] = u"pzMusic_noalbumart";
// The second-line icon offers the other action: pause while playing, play while paused.
constexpr char16_t kPauseActionImage[] = u"pzMusic_playstate_paused";
constexpr char16_t kPlayActionImage[] = u"pzMusic_playstate_playing";

// The value the pages save for test tools.
constexpr char16_t kPlayStateValue[] = u"PlayState";

// Texts of the general resource module.
enum class MusicString : platform::UINT {
  kOtherTrackTitle = 1800,
  kPlayingTitle = 1801,
  kPausedTitle = 1802,
  kOpenPlayerSoftKey = 1803,
  kLibraryTitle = 1804,
  kLibraryLine1 = 1805,
  kLibraryLine2 = 1806,
  kLibrarySoftKey = 1807,
  kPlayThisSoftKey = 1808,
  kOtherTrackTitleShort = 1809,
  kOpenPlayerSoftKeyShort = 1810,
  kCondensedIdle = 1811,
  kCondensedPaused = 1812,
  kCondensedPlaying = 1813,
};

// Display texts of the pages, in characters with the terminator.
constexpr std::size_t kMusicTextChars = 80;
constexpr std::size_t kMusicPicturePathChars = 260;

}  // namespace home
