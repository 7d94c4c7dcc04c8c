#pragma once

// The media player as its plug-ins see it: the player's core with its controls, settings, library and
// playlists, the event interface through which it reports, and the plug-in interface it drives. The
// player creates a plug-in through the plug-in library's class factory, hands it the core, and unloads
// it with Destroy, SetCore(null) and Release. Everything runs on the player's thread; events may fire
// inside a call the plug-in makes. Objects handed out carry one reference for the caller.

#include <cstdint>
#include <string_view>

#include "platform/base/bstr.h"
#include "platform/base/guid.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/base/unknown.h"
#include "platform/base/variant.h"
#include "platform/windowing/messages.h"

namespace media {

using platform::HRESULT;

// The player's result for a metadata property it does not have; callers that may meet it treat it as
// success.
constexpr HRESULT kMetadataNotFound = platform::MakeHresult(0xC00D1F40);

// What IWMPEvents::PlayStateChange reports.
enum class PlayerState : std::int32_t {
  kUndefined = 0,
  kStopped = 1,
  kPaused = 2,
  kPlaying = 3,
  kScanForward = 4,
  kScanReverse = 5,
  kBuffering = 6,
  kWaiting = 7,
  kMediaEnded = 8,
  kTransitioning = 9,
  kReady = 10,
  kReconnecting = 11,
};

// What IWMPEvents::OpenStateChange reports; only these two matter to a plug-in.
enum class PlayerOpenState : std::int32_t {
  kPlaylistOpenNoMedia = 6,
  kMediaOpen = 13,
};

// The item attribute that names the item's artist.
constexpr std::u16string_view kAuthorAttribute = u"Author";

class IWMPMedia : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x2B11A376, 0x84CF, 0x4FA0, {0x83, 0xB1, 0xE7, 0x0C, 0x5F, 0x57, 0xDA, 0x82}};
  virtual HRESULT get_sourceURL(platform::Bstr* url) = 0;
  virtual HRESULT get_name(platform::Bstr* name) = 0;
  // Seconds; a failure when the player does not know.
  virtual HRESULT get_duration(double* seconds) = 0;
  // An attribute of the item, such as kAuthorAttribute; an empty text when the item has none.
  virtual HRESULT getItemInfo(std::u16string_view attribute, platform::Bstr* value) = 0;

 protected:
  ~IWMPMedia() = default;
};

class IWMPPlaylist : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x3FDF8FE0, 0x964D, 0x4EF1, {0xAE, 0x59, 0x67, 0xB3, 0xEE, 0x4A, 0x71, 0xEC}};
  virtual HRESULT get_count(std::int32_t* count) = 0;
  // E_INVALIDARG for an index outside the playlist.
  virtual HRESULT get_item(std::int32_t index, IWMPMedia** item) = 0;

 protected:
  ~IWMPPlaylist() = default;
};

class IWMPControls : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x80677851, 0xEE68, 0x4BED, {0x97, 0x0C, 0x63, 0xF7, 0xA0, 0x8C, 0xEE, 0x8C}};
  // Whether a control ("next", "previous", "pause", "stop", "currentPosition") is offered now.
  virtual HRESULT get_isAvailable(std::u16string_view control, platform::VARIANT_BOOL* available) = 0;
  virtual HRESULT play() = 0;
  virtual HRESULT stop() = 0;
  virtual HRESULT pause() = 0;
  virtual HRESULT get_currentPosition(double* seconds) = 0;
  virtual HRESULT put_currentPosition(double seconds) = 0;
  virtual HRESULT next() = 0;
  virtual HRESULT previous() = 0;
  // Makes `item`, one of the current playlist, the current item.
  virtual HRESULT put_currentItem(IWMPMedia* item) = 0;

 protected:
  ~IWMPControls() = default;
};

class IWMPSettings : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xE5B6D0AC, 0x2B17, 0x4E14, {0x85, 0xBA, 0x90, 0x4D, 0xE4, 0x7F, 0x71, 0xFB}};
  // Whether the player starts playing a playlist as soon as it becomes current.
  virtual HRESULT get_autoStart(platform::VARIANT_BOOL* auto_start) = 0;

 protected:
  ~IWMPSettings() = default;
};

class IWMPMediaCollection : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xE8D6C099, 0x7296, 0x4E16, {0xAA, 0xC6, 0xB5, 0xD5, 0x41, 0xD8, 0xA1, 0xDB}};
  // The library's items whose attribute has that value, as a new playlist.
  virtual HRESULT getByAttribute(std::u16string_view attribute, std::u16string_view value, IWMPPlaylist** playlist) = 0;

 protected:
  ~IWMPMediaCollection() = default;
};

// The player. A getter with nothing to give succeeds with a null object.
class IWMPCore : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xEABB0DAA, 0xB8F3, 0x4AEB, {0x83, 0x9B, 0x89, 0x83, 0xB4, 0xC8, 0x9B, 0xE1}};
  virtual HRESULT get_controls(IWMPControls** controls) = 0;
  virtual HRESULT get_settings(IWMPSettings** settings) = 0;
  virtual HRESULT get_currentMedia(IWMPMedia** media) = 0;
  virtual HRESULT get_mediaCollection(IWMPMediaCollection** collection) = 0;
  virtual HRESULT get_currentPlaylist(IWMPPlaylist** playlist) = 0;
  virtual HRESULT put_currentPlaylist(IWMPPlaylist* playlist) = 0;

 protected:
  ~IWMPCore() = default;
};

// Answered by the core: the playlist position of the current item.
class IPlayerCurrentIndex : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xB4D9AA21, 0x725B, 0x41C3, {0x92, 0x90, 0x52, 0x72, 0xCC, 0xFF, 0x3D, 0x76}};
  virtual HRESULT GetCurrentIndex(std::uint32_t* index) = 0;

 protected:
  ~IPlayerCurrentIndex() = default;
};

// The properties of an item's metadata that plug-ins read.
enum class MetadataProperty : std::uint32_t {
  kArtState = 0x1020013D,     // read before the art; only whether it can be read matters
  kAlbumArt = 0x10200070,     // a bitmap
  kPicturePath = 0x10200194,  // a text
  kItemKind = 0x10200005,     // a number; kStandardItemKind for ordinary tracks
};
constexpr std::uint32_t kStandardItemKind = 0x04200803;

enum class MetadataType : std::uint16_t {
  kEmpty = 0,
  kNumber = 4,
  kText = 8,
  kBitmap = 14,
};

// One property's value. The text is the caller's, freed with the value; the bitmap stays the store's,
// valid while the item lives.
struct XMEVariantProp {
  MetadataType type = MetadataType::kEmpty;
  std::uint32_t number = 0;
  platform::Bstr text;
  platform::HBITMAP bitmap;
};

class IMediaMetadataStore : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x62F1171B, 0xF835, 0x4747, {0xAD, 0x08, 0xA6, 0x02, 0x04, 0xE8, 0xFE, 0xFA}};
  // kMetadataNotFound when the item has no such property.
  virtual HRESULT GetProperty(MetadataProperty property, XMEVariantProp* value) = 0;

 protected:
  ~IMediaMetadataStore() = default;
};

// The player's calls for metadata values, which its plug-ins use in place of the store's own.
// Empties `value`.
inline void XMEVariantPropInitialize(XMEVariantProp* value) {
  *value = XMEVariantProp{};
}
// Releases what `value` holds, at once, and leaves it empty.
inline void XMEVariantPropFree(XMEVariantProp* value) {
  XMEVariantPropInitialize(value);
}
// Reads one property of `store` into `value`, which holds nothing else afterwards.
inline HRESULT XMEGetOneProp(IMediaMetadataStore* store, MetadataProperty property, XMEVariantProp* value) {
  XMEVariantPropInitialize(value);
  return store->GetProperty(property, value);
}

// Answered by a media item.
class IMediaMetadataSource : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x69CEBF54, 0x1952, 0x4920, {0xB7, 0xBE, 0xAF, 0x18, 0x95, 0xA9, 0x34, 0x2F}};
  virtual HRESULT GetMetadataStore(IMediaMetadataStore** store) = 0;

 protected:
  ~IMediaMetadataSource() = default;
};

// The player's reports to an advised sink, on the player's thread.
class IWMPEvents : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xF0D06F92, 0x73D4, 0x4DAA, {0xAD, 0xF6, 0x3E, 0x17, 0x88, 0xC3, 0x65, 0x04}};
  virtual void OpenStateChange(std::int32_t open_state) = 0;
  virtual void PlayStateChange(std::int32_t player_state) = 0;
  virtual void CurrentPlaylistChange(std::int32_t change) = 0;
  virtual void MediaError(platform::IUnknown* media) = 0;

 protected:
  ~IWMPEvents() = default;
};

// A source of events that sinks subscribe to.
class IConnectionPoint : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xA4971F82, 0x1E66, 0x4A34, {0x93, 0x0F, 0xD3, 0x88, 0x10, 0x20, 0x61, 0x7E}};
  // Holds `sink` (a reference) until Unadvise with the cookie.
  virtual HRESULT Advise(platform::IUnknown* sink, std::uint32_t* cookie) = 0;
  virtual HRESULT Unadvise(std::uint32_t cookie) = 0;

 protected:
  ~IConnectionPoint() = default;
};

class IConnectionPointContainer : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xA08DB121, 0xE0EB, 0x4976, {0x97, 0x40, 0x68, 0x61, 0x50, 0x22, 0x9A, 0xFE}};
  // The connection point for sinks of interface `iid`.
  virtual HRESULT FindConnectionPoint(const platform::IID& iid, IConnectionPoint** point) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};

// A plug-in as the player drives it.
class IWMPPluginUI : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xFE0D32C5, 0x0C34, 0x4938, {0x8F, 0x94, 0x76, 0x35, 0x90, 0xFD, 0x95, 0xCC}};
  // The player's core, or null when the player lets go of the plug-in.
  virtual HRESULT SetCore(IWMPCore* core) = 0;
  virtual HRESULT Create(platform::HWND parent, platform::HWND* window) = 0;
  virtual HRESULT Destroy() = 0;
  virtual HRESULT DisplayPropertyPage(platform::HWND parent) = 0;
  virtual HRESULT GetProperty(std::u16string_view name, platform::VARIANT* value) = 0;
  virtual HRESULT SetProperty(std::u16string_view name, const platform::VARIANT* value) = 0;
  virtual HRESULT TranslateAccelerator(platform::MSG* message) = 0;

 protected:
  ~IWMPPluginUI() = default;
};

// The plug-in library's one class, and the name by which the player loads it.
constexpr platform::CLSID kPluginClassId{0x437C0B25, 0xC91F, 0x4A04, {0x81, 0x15, 0xEE, 0xC0, 0xE2, 0x05, 0x12, 0x5F}};
constexpr std::u16string_view kPluginLibrary = u"plazawmpplugin.dll";

// The plug-in library's exports, looked up by name.
using DllGetClassObjectFunction = HRESULT (*)(const platform::CLSID& clsid, const platform::IID& iid, void** object);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();

}  // namespace media
