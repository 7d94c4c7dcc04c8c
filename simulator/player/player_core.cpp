/*
 * Models playback as an index into a playlist, a play state and a position worked out from the
 * tick count. Changes of item go through Select and most changes of state through SetState; both
 * restart the time base, write the elapsed time and then call the sink. Tick must be called
 * regularly, because nothing else notices that a track has ended. The sink is called
 * synchronously, so it can call back into this object before the control that triggered it
 * returns.
 */
#include "simulator/player/player_core.h"

#include "include/media/media_records.h"
#include "platform/clock/tick_count.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace simulator {

using platform::HRESULT;
using platform::S_OK;

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

// Gives the caller a reference of its own to release. A null object is no error: the caller gets
// S_OK and a null pointer, so it must check the pointer too.
template <typename Interface>
HRESULT HandOut(Interface* object, Interface** out) {
  if (object) {
    object->AddRef();
  }
  *out = object;
  return S_OK;
}

}  // namespace

// Both members point to one playlist at first, so a track added to the library shows up in the
// current playlist as well.
PlayerCore::PlayerCore() : library_(platform::MakeRef<PlayerPlaylist>()), playlist_(library_) {}

void PlayerCore::AddTrack(platform::RefPtr<PlayerMedia> track) {
  library_->Add(std::move(track));
  // Looks at the current playlist, not the library: if an empty playlist has been chosen, a new
  // library track does not become current.
  if (current_ == media::kNoIndex && playlist_->Count() > 0) {
    current_ = 0;
  }
  if (const platform::RefPtr<media::IWMPEvents> sink = Sink()) {
    sink->CurrentPlaylistChange(0);
  }
}

void PlayerCore::Tick() {
  if (state_ != media::PlayerState::kPlaying) {
    return;
  }
  const PlayerMedia* item = playlist_->At(current_);
  // The length is compared in whole milliseconds: a track of 2.5 seconds ends once the position
  // reaches 2500.
  if (item && PositionMilliseconds() >= static_cast<platform::DWORD>(item->Seconds() * kMillisecondsPerSecond)) {
    if (current_ + 1 < playlist_->Count()) {
      // Select leaves the play state alone, so the next track carries on playing from its start.
      Select(current_ + 1);
    } else {
      // After the last track the first becomes current again. Select comes first because it
      // restarts the time base, so SetState then keeps a position of about zero rather than the
      // finished track's length.
      Select(0);
      SetState(media::PlayerState::kStopped);
    }
  }
  WriteElapsed();
}

void PlayerCore::FailCurrent() {
  kept_ = 0;
  // Set directly and not through SetState, so the sink hears MediaError without a PlayStateChange.
  state_ = media::PlayerState::kStopped;
  if (const platform::RefPtr<media::IWMPEvents> sink = Sink()) {
    sink->MediaError(static_cast<media::IWMPMedia*>(playlist_->At(current_)));
  }
}

HRESULT PlayerCore::get_controls(media::IWMPControls** controls) {
  return HandOut<media::IWMPControls>(this, controls);
}

HRESULT PlayerCore::get_settings(media::IWMPSettings** settings) {
  return HandOut<media::IWMPSettings>(this, settings);
}

HRESULT PlayerCore::get_currentMedia(media::IWMPMedia** current) {
  return HandOut<media::IWMPMedia>(playlist_->At(current_), current);
}

HRESULT PlayerCore::get_mediaCollection(media::IWMPMediaCollection** collection) {
  return HandOut<media::IWMPMediaCollection>(this, collection);
}

HRESULT PlayerCore::get_currentPlaylist(media::IWMPPlaylist** playlist) {
  return HandOut<media::IWMPPlaylist>(playlist_.Get(), playlist);
}

HRESULT PlayerCore::put_currentPlaylist(media::IWMPPlaylist* playlist) {
  if (!playlist) {
    return platform::E_INVALIDARG;
  }
  // Only this core's playlists are handed out, so any playlist given back is one of them.
  playlist_ = platform::RefPtr<PlayerPlaylist>(static_cast<PlayerPlaylist*>(playlist));
  // The new playlist is already in place, so the index refers to it. The sink hears of the opened
  // item first and of the changed playlist after it.
  Select(playlist_->Count() > 0 ? 0 : media::kNoIndex);
  if (const platform::RefPtr<media::IWMPEvents> sink = Sink()) {
    sink->CurrentPlaylistChange(0);
  }
  return S_OK;
}

// The control's name is ignored: every control is available as soon as the playlist has a track.
HRESULT PlayerCore::get_isAvailable(std::u16string_view /*control*/, platform::VARIANT_BOOL* available) {
  *available = playlist_->Count() > 0 ? platform::VARIANT_TRUE : platform::VARIANT_FALSE;
  return S_OK;
}

HRESULT PlayerCore::play() {
  if (!playlist_->At(current_)) {
    return platform::E_FAIL;
  }
  // Playing while already playing does not jump: SetState folds the time played so far into the
  // kept position.
  SetState(media::PlayerState::kPlaying);
  return S_OK;
}

HRESULT PlayerCore::stop() {
  kept_ = 0;
  SetState(media::PlayerState::kStopped);
  return S_OK;
}

HRESULT PlayerCore::pause() {
  SetState(media::PlayerState::kPaused);
  return S_OK;
}

HRESULT PlayerCore::get_currentPosition(double* seconds) {
  *seconds = PositionMilliseconds() / kMillisecondsPerSecond;
  return S_OK;
}

HRESULT PlayerCore::put_currentPosition(double seconds) {
  // Zero, negative and NaN positions all become 0, because the comparison is false for them; 1.5
  // seconds becomes 1500.
  kept_ = seconds > 0.0 ? static_cast<platform::DWORD>(seconds * kMillisecondsPerSecond) : 0;
  // Restarted with the kept position; otherwise the time played before the seek would be added to
  // the new position.
  started_ = platform::GetTickCount();
  WriteElapsed();
  return S_OK;
}

HRESULT PlayerCore::next() {
  if (playlist_->Count() == 0) {
    return platform::E_FAIL;
  }
  // Wraps at the end: with three tracks, index 2 gives 3 % 3 = 0. The empty playlist is turned
  // away above, as the remainder would divide by zero.
  Select((current_ + 1) % playlist_->Count());
  return S_OK;
}

HRESULT PlayerCore::previous() {
  if (playlist_->Count() == 0) {
    return platform::E_FAIL;
  }
  // The count is added before subtracting to keep the left side from going negative at the first
  // track: with three tracks, index 0 gives 2 % 3 = 2.
  Select((current_ + playlist_->Count() - 1) % playlist_->Count());
  return S_OK;
}

HRESULT PlayerCore::put_currentItem(media::IWMPMedia* item) {
  const std::int32_t index = playlist_->IndexOf(item);
  if (index == media::kNoIndex) {
    return platform::E_INVALIDARG;
  }
  Select(index);
  return S_OK;
}

HRESULT PlayerCore::get_autoStart(platform::VARIANT_BOOL* auto_start) {
  *auto_start = platform::VARIANT_FALSE;
  return S_OK;
}

HRESULT PlayerCore::getByAttribute(std::u16string_view /*attribute*/, std::u16string_view /*value*/,
                                   media::IWMPPlaylist** playlist) {
  // Every track of the stand-in's library is audio.
  return HandOut<media::IWMPPlaylist>(library_.Get(), playlist);
}

HRESULT PlayerCore::GetCurrentIndex(std::uint32_t* index) {
  if (current_ == media::kNoIndex) {
    return platform::E_FAIL;
  }
  *index = static_cast<std::uint32_t>(current_);
  return S_OK;
}

// This object is its own connection point, so there is just one, for IWMPEvents.
HRESULT PlayerCore::FindConnectionPoint(const platform::IID& iid, media::IConnectionPoint** point) {
  if (iid != platform::IidOf<media::IWMPEvents>()) {
    return platform::E_NOINTERFACE;
  }
  return HandOut<media::IConnectionPoint>(this, point);
}

// Each call hands out a new cookie, starting at 1. If a second sink replaces the first, cookie 1
// no longer matches, and Unadvise(1) fails without removing the second sink.
HRESULT PlayerCore::Advise(platform::IUnknown* sink, std::uint32_t* cookie) {
  if (!sink) {
    return platform::E_POINTER;
  }
  sink_ = platform::RefPtr<platform::IUnknown>(sink);
  *cookie = ++cookie_;
  return S_OK;
}

HRESULT PlayerCore::Unadvise(std::uint32_t cookie) {
  if (!sink_ || cookie != cookie_) {
    return platform::E_INVALIDARG;
  }
  sink_.Reset();
  return S_OK;
}

// The item and its zero position are set before the sink is called, so a sink that asks back sees
// the new item.
void PlayerCore::Select(std::int32_t index) {
  current_ = index;
  kept_ = 0;
  started_ = platform::GetTickCount();
  WriteElapsed();
  if (const platform::RefPtr<media::IWMPEvents> sink = Sink()) {
    sink->OpenStateChange(static_cast<std::int32_t>(media::PlayerOpenState::kMediaOpen));
  }
}

void PlayerCore::SetState(media::PlayerState state) {
  // Must come before the state changes, since the position counts running time only while playing.
  // With 1000 kept and a start at tick 5000, a pause at tick 7500 keeps 3500.
  kept_ = PositionMilliseconds();
  started_ = platform::GetTickCount();
  state_ = state;
  WriteElapsed();
  if (const platform::RefPtr<media::IWMPEvents> sink = Sink()) {
    sink->PlayStateChange(static_cast<std::int32_t>(state));
  }
}

platform::DWORD PlayerCore::PositionMilliseconds() const {
  // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is
  // 0x200, or 512 milliseconds.
  return state_ == media::PlayerState::kPlaying ? kept_ + (platform::GetTickCount() - started_) : kept_;
}

void PlayerCore::WriteElapsed() const {
  static_cast<void>(platform::RegistrySetDWORD(platform::HKEY_CURRENT_USER, media::kPlayerStateKey,
                                               media::kElapsedValue, PositionMilliseconds()));
}

// Asks the advised object for its event interface on each call. The result is null without a sink
// or when the object lacks the interface, so callers must test it. The returned reference keeps
// the sink alive through the call, even if it unadvises itself meanwhile.
platform::RefPtr<media::IWMPEvents> PlayerCore::Sink() const {
  platform::RefPtr<media::IWMPEvents> events;
  if (sink_) {
    static_cast<void>(sink_.As(&events));
  }
  return events;
}

}  // namespace simulator
