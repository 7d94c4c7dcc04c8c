/*
 * Serves a track, and an ordered list of tracks, through the media interfaces. A PlayerMedia is
 * its own metadata store, so a caller that goes from GetMetadataStore to GetProperty stays on one
 * object with one reference count. Texts are handed out as copies, while the cover is only lent. A
 * playlist holds a reference to its items; get_item adds one for the caller, and At lends a plain
 * pointer.
 */
#include "simulator/player/player_media.h"

#include <algorithm>

#include "include/media/media_records.h"
#include "platform/graphics/bitmap.h"

namespace simulator {

using platform::HRESULT;
using platform::S_OK;

namespace {

constexpr std::u16string_view kSourcePrefix = u"\\My Documents\\My Music\\";
constexpr std::u16string_view kSourceSuffix = u".mp3";

}  // namespace

PlayerMedia::PlayerMedia(std::u16string title, std::u16string author, double seconds, platform::HBITMAP cover)
    : title_(std::move(title)), author_(std::move(author)), seconds_(seconds), cover_(cover) {}

PlayerMedia::~PlayerMedia() {
  if (cover_) {
    platform::DeleteObject(cover_);
  }
}

// The URL is built from the title alone, and no file is looked up: "Song" gives "\My Documents\My
// Music\Song.mp3". Tracks with equal titles share a URL.
HRESULT PlayerMedia::get_sourceURL(platform::Bstr* url) {
  *url = platform::Bstr::Copy(std::u16string(kSourcePrefix) + title_ + std::u16string(kSourceSuffix));
  return S_OK;
}

HRESULT PlayerMedia::get_name(platform::Bstr* name) {
  *name = platform::Bstr::Copy(title_);
  return S_OK;
}

HRESULT PlayerMedia::get_duration(double* seconds) {
  *seconds = seconds_;
  return S_OK;
}

// Only the author is known here. Another attribute gives an empty text and still S_OK, so the
// result code does not tell the two apart.
HRESULT PlayerMedia::getItemInfo(std::u16string_view attribute, platform::Bstr* value) {
  *value = platform::Bstr::Copy(attribute == media::kAuthorAttribute ? std::u16string_view(author_) : u"");
  return S_OK;
}

HRESULT PlayerMedia::GetMetadataStore(media::IMediaMetadataStore** store) {
  // The caller's reference to the store is a reference to the item itself, which keeps the cover
  // alive too.
  AddRef();
  *store = this;
  return S_OK;
}

HRESULT PlayerMedia::GetProperty(media::MetadataProperty property, media::XMEVariantProp* value) {
  if (property == media::MetadataProperty::kItemKind) {
    value->type = media::MetadataType::kNumber;
    value->number = media::kStandardItemKind;
    return S_OK;
  }
  // Art state and album art both depend on the cover; the item kind does not, so it is answered
  // before this test.
  if (!cover_) {
    return media::kMetadataNotFound;
  }
  // Success alone is the answer here; `value` is left untouched.
  if (property == media::MetadataProperty::kArtState) {
    return S_OK;
  }
  if (property == media::MetadataProperty::kAlbumArt) {
    value->type = media::MetadataType::kBitmap;
    // The destructor deletes this bitmap, so the handle is good only while the item is referenced.
    value->bitmap = cover_;
    return S_OK;
  }
  return media::kMetadataNotFound;
}

HRESULT PlayerPlaylist::get_count(std::int32_t* count) {
  *count = Count();
  return S_OK;
}

HRESULT PlayerPlaylist::get_item(std::int32_t index, media::IWMPMedia** item) {
  PlayerMedia* found = At(index);
  if (!found) {
    return platform::E_INVALIDARG;
  }
  found->AddRef();
  *item = found;
  return S_OK;
}

PlayerMedia* PlayerPlaylist::At(std::int32_t index) const {
  // Tested while still signed: cast first, -1 would turn into a huge index.
  if (index < 0 || index >= Count()) {
    return nullptr;
  }
  return items_[static_cast<std::size_t>(index)].Get();
}

std::int32_t PlayerPlaylist::IndexOf(const media::IWMPMedia* item) const {
  // Compares object identity through the same interface pointer type, not titles. An item added
  // twice is found at its first place.
  const auto found = std::find_if(items_.begin(), items_.end(), [item](const platform::RefPtr<PlayerMedia>& entry) {
    return static_cast<const media::IWMPMedia*>(entry.Get()) == item;
  });
  return found == items_.end() ? media::kNoIndex : static_cast<std::int32_t>(found - items_.begin());
}

}  // namespace simulator
