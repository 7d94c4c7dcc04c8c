#include "mediaplugin/player_reads.h"

#include <array>
#include <limits>
#include <string_view>

#include "platform/base/bounded_string.h"
#include "platform/files/path_name.h"

namespace mediaplugin {
namespace {

using media::IWMPCore;
using platform::HRESULT;
using platform::RefPtr;

constexpr double kSecondsPerMillisecond = 0.001;
constexpr std::array<std::u16string_view, 5> kControlNames = {u"next", u"previous", u"pause", u"stop",
                                                              u"currentPosition"};

// Texts are cut to their field; a cut is no failure.
void CopyCut(std::u16string_view text, std::span<char16_t> field) {
  static_cast<void>(platform::StringCchCopy(field, text));
}

// The file name of a source without its extension: "\My Music\Song.mp3" gives "Song".
std::u16string_view TitleFromSource(std::u16string_view url) {
  const std::size_t dot = url.rfind(u'.');
  const std::u16string_view without_extension = dot == std::u16string_view::npos ? url : url.substr(0, dot);
  return platform::PathFindFileName(without_extension);
}

bool Succeeds(HRESULT result) {
  return platform::Succeeded(result) || result == media::kMetadataNotFound;
}

void ReadItemMetadata(media::IWMPMedia& media, media::MediaItemInfo* info) {
  info->picture_path[0] = u'\0';
  info->kind_flag = media::MediaKindFlag::kStandard;
  info->has_art = 0;
  RefPtr<media::IMediaMetadataSource> source;
  RefPtr<media::IMediaMetadataStore> store;
  if (platform::Failed(media.QueryInterface(platform::IidOf<media::IMediaMetadataSource>(), source.PutVoid())) ||
      platform::Failed(source->GetMetadataStore(store.Put())) || !store) {
    return;
  }
  media::XMEVariantProp art;
  if (platform::Succeeded(media::XMEGetOneProp(store.Get(), media::MetadataProperty::kAlbumArt, &art)) &&
      art.type == media::MetadataType::kBitmap && art.bitmap) {
    info->has_art = 1;
  }
  media::XMEVariantProp picture;
  if (Succeeds(media::XMEGetOneProp(store.Get(), media::MetadataProperty::kPicturePath, &picture)) &&
      picture.type == media::MetadataType::kText && picture.text) {
    CopyCut(picture.text.View(), info->picture_path);
  }
  media::XMEVariantProp kind;
  if (Succeeds(media::XMEGetOneProp(store.Get(), media::MetadataProperty::kItemKind, &kind)) &&
      kind.type == media::MetadataType::kNumber) {
    info->kind_flag =
        kind.number == media::kStandardItemKind ? media::MediaKindFlag::kStandard : media::MediaKindFlag::kOther;
  }
}

HRESULT ReadTitle(media::IWMPMedia& media, media::MediaItemInfo* info) {
  platform::Bstr name;
  if (platform::Succeeded(media.get_name(&name)) && name.Length() > 0) {
    CopyCut(name.View(), info->title);
    return platform::S_OK;
  }
  platform::Bstr url;
  RETURN_IF_FAILED(media.get_sourceURL(&url));
  CopyCut(TitleFromSource(url.View()), info->title);
  return platform::S_OK;
}

HRESULT GetControls(IWMPCore* core, RefPtr<media::IWMPControls>* controls) {
  if (!core) {
    return platform::E_POINTER;
  }
  if (platform::Failed(core->get_controls(controls->Put())) || !*controls) {
    return platform::E_OUTOFMEMORY;
  }
  return platform::S_OK;
}

}  // namespace

HRESULT MediaAt(IWMPCore* core, std::int32_t index, RefPtr<media::IWMPMedia>* media) {
  if (!core) {
    return platform::E_POINTER;
  }
  if (index == media::kNoIndex) {
    RETURN_IF_FAILED(core->get_currentMedia(media->Put()));
    return *media ? platform::S_OK : platform::E_OUTOFMEMORY;
  }
  RefPtr<media::IWMPPlaylist> playlist;
  if (platform::Failed(core->get_currentPlaylist(playlist.Put())) || !playlist) {
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(playlist->get_item(index, media->Put()));
  return *media ? platform::S_OK : platform::E_FAIL;
}

HRESULT FillItemInfo(IWMPCore* core, std::int32_t index, media::MediaItemInfo* info) {
  if (!info) {
    return platform::E_INVALIDARG;
  }
  RefPtr<media::IWMPMedia> media;
  RETURN_IF_FAILED(MediaAt(core, index, &media));
  if (index == media::kNoIndex) {
    index = GetCurrentIndex(core);
    if (index == media::kNoIndex) {
      return platform::E_FAIL;
    }
  }
  info->index = index;
  RETURN_IF_FAILED(ReadTitle(*media, info));
  platform::Bstr author;
  CopyCut(platform::Succeeded(media->getItemInfo(media::kAuthorAttribute, &author)) ? author.View() : u"",
          info->author);
  ReadItemMetadata(*media, info);
  if (platform::Failed(media->get_duration(&info->duration_seconds))) {
    info->duration_seconds = 0.0;
    return platform::S_FALSE;
  }
  return platform::S_OK;
}

std::int32_t GetCurrentIndex(IWMPCore* core) {
  RefPtr<media::IWMPMedia> media;
  RefPtr<media::IPlayerCurrentIndex> current;
  std::uint32_t index = 0;
  if (!core || platform::Failed(core->get_currentMedia(media.Put())) || !media ||
      platform::Failed(core->QueryInterface(platform::IidOf<media::IPlayerCurrentIndex>(), current.PutVoid())) ||
      platform::Failed(current->GetCurrentIndex(&index)) ||
      index > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
    return media::kNoIndex;
  }
  return static_cast<std::int32_t>(index);
}

std::int32_t GetPlaylistCount(IWMPCore* core) {
  RefPtr<media::IWMPPlaylist> playlist;
  std::int32_t count = 0;
  if (!core || platform::Failed(core->get_currentPlaylist(playlist.Put())) || !playlist ||
      platform::Failed(playlist->get_count(&count))) {
    return -1;
  }
  return count;
}

bool PlaylistHasItems(IWMPCore* core) {
  return GetPlaylistCount(core) > 0;
}

bool HasCurrentMedia(IWMPCore* core) {
  RefPtr<media::IWMPMedia> media;
  platform::Bstr url;
  return core && platform::Succeeded(core->get_currentMedia(media.Put())) && media &&
         platform::Succeeded(media->get_sourceURL(&url)) && url.Length() > 0;
}

platform::Bstr CurrentMediaName(IWMPCore* core) {
  RefPtr<media::IWMPMedia> media;
  platform::Bstr name;
  if (core && platform::Succeeded(core->get_currentMedia(media.Put())) && media) {
    static_cast<void>(media->get_name(&name));
  }
  return name;
}

double GetPosition(IWMPCore* core) {
  RefPtr<media::IWMPControls> controls;
  double seconds = 0.0;
  if (platform::Failed(GetControls(core, &controls)) || platform::Failed(controls->get_currentPosition(&seconds))) {
    return 0.0;
  }
  return seconds;
}

HRESULT SetPosition(IWMPCore* core, std::uint32_t milliseconds) {
  RefPtr<media::IWMPControls> controls;
  RETURN_IF_FAILED(GetControls(core, &controls));
  return controls->put_currentPosition(milliseconds * kSecondsPerMillisecond);
}

HRESULT Step(IWMPCore* core, bool forward) {
  RefPtr<media::IWMPControls> controls;
  RETURN_IF_FAILED(GetControls(core, &controls));
  return forward ? controls->next() : controls->previous();
}

HRESULT GetControlAvailability(IWMPCore* core, media::MediaControlsRecord* record) {
  if (!record) {
    return platform::E_INVALIDARG;
  }
  std::array<std::uint32_t*, kControlNames.size()> flags = {&record->next, &record->previous, &record->pause,
                                                            &record->stop, &record->current_position};
  for (std::uint32_t* flag : flags) {
    *flag = 0;
  }
  RefPtr<media::IWMPControls> controls;
  RETURN_IF_FAILED(GetControls(core, &controls));
  for (std::size_t i = 0; i < kControlNames.size(); ++i) {
    platform::VARIANT_BOOL available = platform::VARIANT_FALSE;
    if (platform::Succeeded(controls->get_isAvailable(kControlNames[i], &available)) &&
        available == platform::VARIANT_TRUE) {
      *flags[i] = 1;
    }
  }
  return platform::S_OK;
}

}  // namespace mediaplugin
