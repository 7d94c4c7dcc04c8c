#pragma once

// What the home screen (or a lock-screen program) and the media player's plug-in say to each other.
// They share no memory: a receiver posts commands to the plug-in's command window, and the plug-in
// answers with WM_COPYDATA records sent to its one current target. Records are little-endian and
// byte-exact: 32-bit integers, UTF-16 texts with a terminator inside their field, and the 84-byte
// section description of the platform, whose pointer and handle words are 32 bits and written as 0.
// A record is only valid during the send that carries it; the receiver copies what it keeps.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/types.h"
#include "platform/graphics/bitmap_info.h"
#include "platform/windowing/window_types.h"

namespace media {

// The plug-in's hidden command window, a top-level window of the player's process.
constexpr std::u16string_view kCommandWindowClass = u"ATRIUMWmpPlugin_CW_ClassName";
constexpr std::u16string_view kCommandWindowTitle = u"ATRIUMWmpPlugin_CW_WindowName";
// The home screen's receiver: the event window, a child of the host window, a child of the desktop.
constexpr std::u16string_view kHomeHostWindowClass = u"PZSPlugin";
constexpr std::u16string_view kHomeEventWindowClass = u"PZSEVENTMGR";
// The lock-screen receiver: a top-level window of another program.
constexpr std::u16string_view kLockScreenWindowClass = u"PrismLockScreen";

// The program the player runs as; its launch feedback and its start use this name.
constexpr std::u16string_view kPlayerProgram = u"wmplayer.exe";

// The player's volatile state key (HKCU) and its value "Elapsed", the play time in milliseconds that
// the player writes while it plays.
constexpr std::u16string_view kPlayerStateKey = u"System\\State\\MediaPlayer";
constexpr std::u16string_view kElapsedValue = u"Elapsed";

// Commands, posted to the command window (a synchronous send returns 0 or an HRESULT).
enum class MediaCommand : platform::UINT {
  MEDIA_CMD_REFRESH = 0x800A,        // answer: a state record
  MEDIA_CMD_PLAY = 0x800B,           // lParam: playlist index, -1 for the current item
  MEDIA_CMD_PAUSE = 0x800C,          // pauses, or stops where the player cannot pause
  MEDIA_CMD_GET_ITEM = 0x800D,       // wParam: playlist index in the low 16 bits; answer: item record
  MEDIA_CMD_REGISTER = 0x800E,       // wParam: MediaTarget, lParam: receiver window or 0 to withdraw
  MEDIA_CMD_PREFETCH_ITEM = 0x8010,  // as MEDIA_CMD_GET_ITEM; answer: prefetch record
  MEDIA_CMD_GET_POSITION = 0x8011,   // answer: position record
  MEDIA_CMD_SEEK = 0x8012,           // wParam: position in milliseconds; answer: position record
  MEDIA_CMD_GET_CONTROLS = 0x8013,   // answer: controls record
  MEDIA_CMD_NEXT = 0x8014,           // answer: item record of the new item, or a position record
  MEDIA_CMD_PREVIOUS = 0x8015,       // as MEDIA_CMD_NEXT
};
constexpr platform::UINT kFirstMediaCommand = static_cast<platform::UINT>(MediaCommand::MEDIA_CMD_REFRESH);
constexpr platform::UINT kLastMediaCommand = static_cast<platform::UINT>(MediaCommand::MEDIA_CMD_PREVIOUS);
// Inside the range but no command: default window processing.
constexpr platform::UINT kUnusedMediaCommand = 0x800F;

// Who a receiver is: the wParam of MediaCommand::MEDIA_CMD_REGISTER, and the plug-in's current target.
enum class MediaTarget : std::uint32_t {
  MEDIA_TARGET_NONE = 0,
  MEDIA_TARGET_HOME = 1,
  MEDIA_TARGET_LOCKSCREEN = 2,
};

// The dwData of the WM_COPYDATA that carries a record, by receiver.
constexpr platform::ULONG_PTR MEDIA_PLAYER_COPYDATA_ID = 0x408;
constexpr platform::ULONG_PTR MEDIA_PLAYER_LOCKSCREEN_COPYDATA_ID = 0x8504;

enum class MediaRecordKind : std::uint32_t {
  MEDIA_REC_ATTACH = 0,
  MEDIA_REC_DETACH = 1,
  MEDIA_REC_ITEM = 2,
  MEDIA_REC_STATE = 3,
  MEDIA_REC_ELAPSED = 4,  // built inside the home screen only; refused when it arrives from outside
  MEDIA_REC_PREFETCH_ITEM = 5,
  MEDIA_REC_POSITION = 6,
  MEDIA_REC_CONTROLS = 7,
};

enum class MediaPlayState : std::uint32_t {
  MEDIA_STATE_NONE = 0,  // initial, and once more when the player unloads the plug-in
  MEDIA_STATE_IDLE = 1,
  MEDIA_STATE_STOPPED = 2,
  MEDIA_STATE_PAUSED = 3,
  MEDIA_STATE_PLAYING = 4,
  MEDIA_STATE_OTHER = 5,  // kept by the plug-in, never published by itself
};

// A playlist index in a record is signed; -1 means "not available".
constexpr std::int32_t kNoIndex = -1;

struct MediaRecordHeader {
  std::uint32_t size = 0;  // the whole record, appendix included; equals cbData
  MediaRecordKind kind = MediaRecordKind::MEDIA_REC_ATTACH;
};

constexpr std::size_t kTitleChars = 100;
constexpr std::size_t kAuthorChars = 100;
constexpr std::size_t kPicturePathChars = 260;

// Bit that says which set of texts the home screen shows for an item (the item's kind).
enum class MediaKindFlag : std::uint32_t {
  kOther = 0,
  kStandard = 1,  // also when the player gives no kind
};

// One playlist item. Texts end in a terminator within their field; a receiver forces the last one.
struct MediaItemInfo {
  char16_t title[kTitleChars] = {};
  char16_t author[kAuthorChars] = {};
  char16_t picture_path[kPicturePathChars] = {};
  std::int32_t index = 0;
  MediaKindFlag kind_flag = MediaKindFlag::kOther;
  double duration_seconds = 0.0;
  std::uint32_t has_art = 0;  // 1 when the item has album art
  std::uint32_t reserved = 0;
};

// Kinds MEDIA_REC_ITEM and MEDIA_REC_PREFETCH_ITEM; an AlbumArtBlock may follow at sizeof(MediaItemRecord).
struct MediaItemRecord {
  MediaRecordHeader header;
  MediaItemInfo info;
};

// Kind kState; an AlbumArtBlock may follow at sizeof(MediaStateRecord).
struct MediaStateRecord {
  MediaRecordHeader header;
  MediaPlayState play_state = MediaPlayState::MEDIA_STATE_NONE;
  std::int32_t current_index = 0;
  MediaItemInfo info;
  std::int32_t playlist_count = 0;  // -1 when not available
  std::uint32_t reserved = 0;
};

// Kind kPosition.
struct MediaPositionRecord {
  MediaRecordHeader header;
  double position_seconds = 0.0;
};

// Kind kControls: 1 where the player offers the control, else 0.
struct MediaControlsRecord {
  MediaRecordHeader header;
  std::uint32_t next = 0;
  std::uint32_t previous = 0;
  std::uint32_t pause = 0;
  std::uint32_t stop = 0;
  std::uint32_t current_position = 0;
};

// Kind MEDIA_REC_ELAPSED: never on the wire. The home screen's player source builds it for its own sinks; the
// text is the formatted play time and lives only during the call that delivers it.
struct MediaElapsedRecord {
  MediaRecordHeader header;
  const char16_t* text = nullptr;
};

// The album art appended to an item or state record: Length, the section description, the pixels
// (description's image size bytes, rows top-down as the description's negative height says, or
// bottom-up otherwise) and a zero trailer word.
struct AlbumArtBlockHead {
  std::uint32_t length = 0;  // pixel bytes + kAlbumArtOverhead
  platform::DIBSECTION description;
};
constexpr std::uint32_t kAlbumArtTrailerSize = 4;
constexpr std::uint32_t kAlbumArtOverhead = sizeof(AlbumArtBlockHead) + kAlbumArtTrailerSize;

// The wire layout; the receiver still checks every size it reads.
static_assert(sizeof(MediaRecordHeader) == 8);
static_assert(offsetof(MediaItemInfo, author) == 200);
static_assert(offsetof(MediaItemInfo, picture_path) == 400);
static_assert(offsetof(MediaItemInfo, index) == 920);
static_assert(offsetof(MediaItemInfo, kind_flag) == 924);
static_assert(offsetof(MediaItemInfo, duration_seconds) == 928);
static_assert(offsetof(MediaItemInfo, has_art) == 936);
static_assert(sizeof(MediaItemInfo) == 944);
static_assert(sizeof(MediaItemRecord) == 952);
static_assert(offsetof(MediaStateRecord, info) == 16);
static_assert(offsetof(MediaStateRecord, playlist_count) == 960);
static_assert(sizeof(MediaStateRecord) == 968);
static_assert(sizeof(MediaPositionRecord) == 16);
static_assert(sizeof(MediaControlsRecord) == 28);
static_assert(sizeof(AlbumArtBlockHead) == 88);
static_assert(kAlbumArtOverhead == 92);

}  // namespace media
