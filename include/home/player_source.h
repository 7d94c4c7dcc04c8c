#pragma once

// The home screen's end of the media player: the event manager's player source hands every record the
// player's plug-in sends (include/media/media_records.h) to its sinks, posts commands to the plug-in and
// turns the player's "Elapsed" value into elapsed-time records. Clients get IPlayerSource from the event
// manager by QueryInterface (E_NOINTERFACE where the manager has no player). Every call, and every
// delivery to a sink, happens on the UI thread.

#include <cstdint>

#include "platform/base/guid.h"
#include "platform/base/types.h"
#include "platform/base/unknown.h"

namespace home {

class IPlayerSink : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x12196781, 0x94B1, 0x490D, {0xBA, 0xD1, 0x12, 0xDD, 0x73, 0x3E, 0x28, 0xAE}};

  // One record of `size` bytes, starting with a media::MediaRecordHeader whose size equals `size`; it is
  // valid only during the call. Records of kind MEDIA_REC_ELAPSED come only from the source itself. The result is
  // ignored.
  virtual platform::HRESULT OnPlayerEvent(std::uint32_t size, const void* record) = 0;

 protected:
  ~IPlayerSink() = default;
};

// IPlayerSource::AddSink's success.
constexpr platform::HRESULT kSinkAdded = 1;

class IPlayerSource : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0xB367F61C, 0x559B, 0x46D7, {0x80, 0x65, 0xCA, 0x3F, 0xA1, 0xD9, 0xB3, 0x14}};

  // Subscribes `sink` (a reference held) after the others; E_INVALIDARG when it is subscribed already.
  // kSinkAdded on success.
  virtual platform::HRESULT AddSink(IPlayerSink* sink) = 0;
  // E_INVALIDARG when `sink` is not subscribed.
  virtual platform::HRESULT RemoveSink(IPlayerSink* sink) = 0;
  // Counted: elapsed-time records flow while more starts than stops are outstanding. E_INVALIDARG for a
  // sink that is not subscribed; otherwise the result of starting the watch (S_OK when it runs already).
  virtual platform::HRESULT StartElapsedWatch(IPlayerSink* sink) = 0;
  virtual platform::HRESULT StopElapsedWatch(IPlayerSink* sink) = 0;
  // Posts a media::MediaCommand to the plug-in. HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) when the plug-in
  // is not running, E_FAIL when the post fails; nothing is queued.
  virtual platform::HRESULT SendCommand(platform::UINT command, platform::WPARAM wparam, platform::LPARAM lparam) = 0;

 protected:
  ~IPlayerSource() = default;
};

}  // namespace home
