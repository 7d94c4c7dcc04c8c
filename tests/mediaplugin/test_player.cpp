#include "tests/mediaplugin/test_player.h"

#include <algorithm>

namespace mediaplugin::testing {

using platform::HRESULT;
using platform::S_OK;

namespace {

constexpr std::uint32_t kCookie = 7;

template <typename Interface, typename Object>
HRESULT HandOut(Object* object, Interface** out) {
  *out = object;
  if (object) {
    object->AddRef();
  }
  return S_OK;
}

}  // namespace

HRESULT TestMedia::get_sourceURL(platform::Bstr* url) {
  *url = platform::Bstr::Copy(track_.url);
  return S_OK;
}

HRESULT TestMedia::get_name(platform::Bstr* name) {
  *name = platform::Bstr::Copy(track_.name);
  return S_OK;
}

HRESULT TestMedia::get_duration(double* seconds) {
  *seconds = track_.duration;
  return S_OK;
}

HRESULT TestMedia::getItemInfo(std::u16string_view attribute, platform::Bstr* value) {
  *value = platform::Bstr::Copy(attribute == u"Author" ? track_.author : u"");
  return S_OK;
}

HRESULT TestMedia::GetMetadataStore(media::IMediaMetadataStore** store) {
  return HandOut<media::IMediaMetadataStore>(this, store);
}

HRESULT TestMedia::GetProperty(media::MetadataProperty property, media::XMEVariantProp* value) {
  if (!track_.art) {
    return media::kMetadataNotFound;
  }
  if (property == media::MetadataProperty::kArtState) {
    return track_.art_readable ? S_OK : platform::E_FAIL;
  }
  if (property == media::MetadataProperty::kAlbumArt) {
    value->type = media::MetadataType::kBitmap;
    value->bitmap = track_.art;
    return S_OK;
  }
  return media::kMetadataNotFound;
}

HRESULT TestPlaylist::get_count(std::int32_t* count) {
  *count = static_cast<std::int32_t>(items.size());
  return S_OK;
}

HRESULT TestPlaylist::get_item(std::int32_t index, media::IWMPMedia** item) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
    return platform::E_INVALIDARG;
  }
  return HandOut<media::IWMPMedia>(items[static_cast<std::size_t>(index)].Get(), item);
}

TestPlayer::TestPlayer() = default;

void TestPlayer::SetPlaylist(const std::vector<TestTrack>& tracks, std::int32_t current_index) {
  playlist = platform::MakeRef<TestPlaylist>();
  for (const TestTrack& track : tracks) {
    playlist->items.push_back(platform::MakeRef<TestMedia>(track));
  }
  current = current_index;
}

media::IWMPEvents* TestPlayer::Sink() const {
  platform::RefPtr<media::IWMPEvents> events;
  if (!sink_ || platform::Failed(sink_.As(&events))) {
    return nullptr;
  }
  return events.Get();  // the advised reference keeps it alive
}

void TestPlayer::Report(media::PlayerState state) const {
  if (media::IWMPEvents* events = Sink()) {
    events->PlayStateChange(static_cast<std::int32_t>(state));
  }
}

HRESULT TestPlayer::get_controls(media::IWMPControls** controls) {
  return HandOut<media::IWMPControls>(this, controls);
}

HRESULT TestPlayer::get_settings(media::IWMPSettings** settings) {
  return HandOut<media::IWMPSettings>(this, settings);
}

HRESULT TestPlayer::get_currentMedia(media::IWMPMedia** media) {
  TestMedia* item = current >= 0 && static_cast<std::size_t>(current) < playlist->items.size()
                        ? playlist->items[static_cast<std::size_t>(current)].Get()
                        : nullptr;
  return HandOut<media::IWMPMedia>(item, media);
}

HRESULT TestPlayer::get_mediaCollection(media::IWMPMediaCollection** collection) {
  return HandOut<media::IWMPMediaCollection>(this, collection);
}

HRESULT TestPlayer::get_currentPlaylist(media::IWMPPlaylist** current_playlist) {
  return HandOut<media::IWMPPlaylist>(playlist.Get(), current_playlist);
}

HRESULT TestPlayer::put_currentPlaylist(media::IWMPPlaylist* new_playlist) {
  calls.emplace_back(u"put_currentPlaylist");
  playlist = platform::RefPtr<TestPlaylist>(static_cast<TestPlaylist*>(new_playlist));
  current = playlist->items.empty() ? media::kNoIndex : 0;
  return S_OK;
}

HRESULT TestPlayer::get_isAvailable(std::u16string_view control, platform::VARIANT_BOOL* available) {
  *available = control != u"pause" || pause_available ? platform::VARIANT_TRUE : platform::VARIANT_FALSE;
  return S_OK;
}

HRESULT TestPlayer::play() {
  calls.emplace_back(u"play");
  Report(media::PlayerState::kPlaying);
  return S_OK;
}

HRESULT TestPlayer::stop() {
  calls.emplace_back(u"stop");
  Report(media::PlayerState::kStopped);
  return S_OK;
}

HRESULT TestPlayer::pause() {
  calls.emplace_back(u"pause");
  Report(media::PlayerState::kPaused);
  return S_OK;
}

HRESULT TestPlayer::get_currentPosition(double* seconds) {
  *seconds = position;
  return S_OK;
}

HRESULT TestPlayer::put_currentPosition(double seconds) {
  position = seconds;
  return S_OK;
}

HRESULT TestPlayer::next() {
  calls.emplace_back(u"next");
  if (!stuck) {
    ++current;
  }
  return S_OK;
}

HRESULT TestPlayer::previous() {
  calls.emplace_back(u"previous");
  if (!stuck) {
    --current;
  }
  return S_OK;
}

HRESULT TestPlayer::put_currentItem(media::IWMPMedia* item) {
  calls.emplace_back(u"put_currentItem");
  const auto found = std::find_if(playlist->items.begin(), playlist->items.end(), [item](const auto& entry) {
    return static_cast<media::IWMPMedia*>(entry.Get()) == item;
  });
  if (found == playlist->items.end()) {
    return platform::E_INVALIDARG;
  }
  current = static_cast<std::int32_t>(found - playlist->items.begin());
  return S_OK;
}

HRESULT TestPlayer::get_autoStart(platform::VARIANT_BOOL* auto_start) {
  *auto_start = platform::VARIANT_FALSE;
  return S_OK;
}

HRESULT TestPlayer::getByAttribute(std::u16string_view /*attribute*/, std::u16string_view /*value*/,
                                   media::IWMPPlaylist** found) {
  return HandOut<media::IWMPPlaylist>(library.Get(), found);
}

HRESULT TestPlayer::GetCurrentIndex(std::uint32_t* index) {
  *index = static_cast<std::uint32_t>(current);
  return S_OK;
}

HRESULT TestPlayer::FindConnectionPoint(const platform::IID& iid, media::IConnectionPoint** point) {
  if (iid != platform::IidOf<media::IWMPEvents>()) {
    return platform::E_NOINTERFACE;
  }
  return HandOut<media::IConnectionPoint>(this, point);
}

HRESULT TestPlayer::Advise(platform::IUnknown* sink, std::uint32_t* cookie) {
  sink_ = platform::RefPtr<platform::IUnknown>(sink);
  *cookie = kCookie;
  return S_OK;
}

HRESULT TestPlayer::Unadvise(std::uint32_t cookie) {
  if (cookie != kCookie || !sink_) {
    return platform::E_INVALIDARG;
  }
  sink_.Reset();
  return S_OK;
}

}  // namespace mediaplugin::testing
