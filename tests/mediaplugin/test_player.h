#pragma once

// A small media player for the plug-in's tests: a playlist of tracks, a library, controls that change
// the play state at once and report it to the advised sink (inside the call, as a real player may), and
// a record of the control calls made. Test thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "include/media/media_records.h"
#include "include/media/player_interfaces.h"
#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"

namespace mediaplugin::testing {

struct TestTrack {
  std::u16string name;
  std::u16string url;
  std::u16string author;
  double duration = 0.0;
  // A section with pixels, owned by the test; none when the track has no art.
  platform::HBITMAP art;
  bool art_readable = true;
};

class TestMedia final
    : public platform::ComObject<media::IWMPMedia, media::IMediaMetadataSource, media::IMediaMetadataStore> {
 public:
  explicit TestMedia(TestTrack track) : track_(std::move(track)) {}
  const TestTrack& Track() const { return track_; }

  platform::HRESULT get_sourceURL(platform::Bstr* url) override;
  platform::HRESULT get_name(platform::Bstr* name) override;
  platform::HRESULT get_duration(double* seconds) override;
  platform::HRESULT getItemInfo(std::u16string_view attribute, platform::Bstr* value) override;
  platform::HRESULT GetMetadataStore(media::IMediaMetadataStore** store) override;
  platform::HRESULT GetProperty(media::MetadataProperty property, media::XMEVariantProp* value) override;

 private:
  ~TestMedia() override = default;
  TestTrack track_;
};

class TestPlaylist final : public platform::ComObject<media::IWMPPlaylist> {
 public:
  platform::HRESULT get_count(std::int32_t* count) override;
  platform::HRESULT get_item(std::int32_t index, media::IWMPMedia** item) override;
  std::vector<platform::RefPtr<TestMedia>> items;

 private:
  ~TestPlaylist() override = default;
};

class TestPlayer final : public platform::ComObject<media::IWMPCore, media::IWMPControls, media::IWMPSettings,
                                                    media::IWMPMediaCollection, media::IPlayerCurrentIndex,
                                                    media::IConnectionPointContainer, media::IConnectionPoint> {
 public:
  TestPlayer();

  // Replaces the current playlist and makes its item `current` current (kNoIndex: none).
  void SetPlaylist(const std::vector<TestTrack>& tracks, std::int32_t current);
  // Reports a play state as the player would, to the advised sink.
  void Report(media::PlayerState state) const;
  media::IWMPEvents* Sink() const;

  platform::HRESULT get_controls(media::IWMPControls** controls) override;
  platform::HRESULT get_settings(media::IWMPSettings** settings) override;
  platform::HRESULT get_currentMedia(media::IWMPMedia** media) override;
  platform::HRESULT get_mediaCollection(media::IWMPMediaCollection** collection) override;
  platform::HRESULT get_currentPlaylist(media::IWMPPlaylist** playlist) override;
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
  platform::HRESULT Advise(platform::IUnknown* sink, std::uint32_t* cookie) override;
  platform::HRESULT Unadvise(std::uint32_t cookie) override;

  std::vector<std::u16string> calls;
  std::int32_t current = media::kNoIndex;
  double position = 0.0;
  bool pause_available = true;
  // Next and previous keep the current item.
  bool stuck = false;
  platform::RefPtr<TestPlaylist> playlist = platform::MakeRef<TestPlaylist>();
  platform::RefPtr<TestPlaylist> library = platform::MakeRef<TestPlaylist>();

 private:
  ~TestPlayer() override = default;
  platform::RefPtr<platform::IUnknown> sink_;
};

}  // namespace mediaplugin::testing
