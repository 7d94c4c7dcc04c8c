#pragma once

// PlayerCore: the stand-in player's core as its plug-in sees it. A library of tracks, which is also the
// current playlist until the plug-in chooses another, a current item, a play state and a position that
// follows the platform's clock. It plays no sound. Controls change the state at once and report it to
// the advised sink inside the call. The player's thread only.

#include <cstdint>

#include "include/media/media_records.h"
#include "include/media/player_interfaces.h"
#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/types.h"
#include "simulator/player/player_media.h"

namespace simulator {

class PlayerCore final : public platform::ComObject<media::IWMPCore, media::IWMPControls, media::IWMPSettings,
                                                    media::IWMPMediaCollection, media::IPlayerCurrentIndex,
                                                    media::IConnectionPointContainer, media::IConnectionPoint> {
 public:
  PlayerCore();

  // Adds a track to the library (and so to the playlist when that is the library); the first becomes
  // the current item.
  void AddTrack(platform::RefPtr<PlayerMedia> track);
  // Follows the clock: writes "Elapsed" while playing and moves on at the end of a track.
  void Tick();
  // The current item cannot be played: stops and reports a media error.
  void FailCurrent();

  platform::HRESULT get_controls(media::IWMPControls** controls) override;
  platform::HRESULT get_settings(media::IWMPSettings** settings) override;
  platform::HRESULT get_currentMedia(media::IWMPMedia** current) override;
  platform::HRESULT get_mediaCollection(media::IWMPMediaCollection** collection) override;
  platform::HRESULT get_currentPlaylist(media::IWMPPlaylist** playlist) override;
  // Takes only playlists this core made; E_INVALIDARG for null.
  platform::HRESULT put_currentPlaylist(media::IWMPPlaylist* playlist) override;

  platform::HRESULT get_isAvailable(std::u16string_view control, platform::VARIANT_BOOL* available) override;
  platform::HRESULT play() override;
  platform::HRESULT stop() override;
  platform::HRESULT pause() override;
  platform::HRESULT get_currentPosition(double* seconds) override;
  platform::HRESULT put_currentPosition(double seconds) override;
  platform::HRESULT next() override;
  platform::HRESULT previous() override;
  platform::HRESULT put_currentItem(media::IWMPMedia* item) override;

  platform::HRESULT get_autoStart(platform::VARIANT_BOOL* auto_start) override;
  platform::HRESULT getByAttribute(std::u16string_view attribute, std::u16string_view value,
                                   media::IWMPPlaylist** playlist) override;
  platform::HRESULT GetCurrentIndex(std::uint32_t* index) override;
  platform::HRESULT FindConnectionPoint(const platform::IID& iid, media::IConnectionPoint** point) override;
  // One sink at a time; a second Advise replaces the first.
  platform::HRESULT Advise(platform::IUnknown* sink, std::uint32_t* cookie) override;
  platform::HRESULT Unadvise(std::uint32_t cookie) override;

 private:
  ~PlayerCore() override = default;

  // Makes item `index` current from its start and tells the sink the new item is open.
  void Select(std::int32_t index);
  void SetState(media::PlayerState state);
  platform::DWORD PositionMilliseconds() const;
  void WriteElapsed() const;
  platform::RefPtr<media::IWMPEvents> Sink() const;

  platform::RefPtr<PlayerPlaylist> library_;
  platform::RefPtr<PlayerPlaylist> playlist_;
  std::int32_t current_ = media::kNoIndex;
  media::PlayerState state_ = media::PlayerState::kStopped;
  // The position is kept_ plus, while playing, the time since started_.
  platform::DWORD kept_ = 0;
  platform::DWORD started_ = 0;
  platform::RefPtr<platform::IUnknown> sink_;
  std::uint32_t cookie_ = 0;
};

}  // namespace simulator
