#include "mediaplugin/album_art.h"

#include <cstdlib>
#include <cstring>

#include "include/media/media_records.h"
#include "mediaplugin/player_reads.h"
#include "platform/graphics/bitmap.h"

namespace mediaplugin {
namespace {

using platform::HRESULT;

HRESULT ReadArtBitmap(media::IWMPCore* core, std::int32_t index, platform::HBITMAP* bitmap) {
  platform::RefPtr<media::IWMPMedia> item;
  RETURN_IF_FAILED(MediaAt(core, index, &item));
  platform::RefPtr<media::IMediaMetadataSource> source;
  RETURN_IF_FAILED(item->QueryInterface(platform::IidOf<media::IMediaMetadataSource>(), source.PutVoid()));
  platform::RefPtr<media::IMediaMetadataStore> store;
  RETURN_IF_FAILED(source->GetMetadataStore(store.Put()));
  if (!store) {
    return platform::E_FAIL;
  }
  // Only whether the art's state can be read matters; the value goes at once.
  media::XMEVariantProp state;
  RETURN_IF_FAILED(media::XMEGetOneProp(store.Get(), media::MetadataProperty::kArtState, &state));
  media::XMEVariantPropFree(&state);
  media::XMEVariantProp art;
  RETURN_IF_FAILED(media::XMEGetOneProp(store.Get(), media::MetadataProperty::kAlbumArt, &art));
  if (art.type != media::MetadataType::kBitmap || !art.bitmap) {
    return platform::E_FAIL;
  }
  *bitmap = art.bitmap;
  return platform::S_OK;
}

}  // namespace

HRESULT AppendAlbumArt(media::IWMPCore* core, std::int32_t index, std::span<const std::byte> record,
                       std::vector<std::byte>* enlarged) {
  platform::HBITMAP bitmap;
  RETURN_IF_FAILED(ReadArtBitmap(core, index, &bitmap));
  platform::DIBSECTION description;
  platform::BITMAP pixels;
  if (platform::GetObject(bitmap, &description) != static_cast<int>(sizeof(description)) ||
      platform::GetObject(bitmap, &pixels) == 0 || !pixels.bmBits) {
    return platform::E_FAIL;
  }
  // The section's pixels end here; a description claiming more is not believed.
  const std::uint64_t held = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(pixels.bmHeight))) *
                             static_cast<std::uint64_t>(pixels.bmWidthBytes);
  const std::uint64_t count = description.dsBmih.biSizeImage != 0 ? description.dsBmih.biSizeImage : held;
  if (count == 0 || count > held || record.size() + count + media::kAlbumArtOverhead > UINT32_MAX) {
    return platform::E_FAIL;
  }
  description.dsBmih.biSizeImage = static_cast<std::uint32_t>(count);
  // Pointers and handles mean nothing in another process.
  description.dsBm.bmBits = 0;
  description.dshSection = 0;

  media::AlbumArtBlockHead head;
  head.length = static_cast<std::uint32_t>(count) + media::kAlbumArtOverhead;
  head.description = description;
  enlarged->assign(record.size() + head.length, std::byte{0});
  std::byte* out = enlarged->data();
  std::memcpy(out, record.data(), record.size());
  std::memcpy(out + record.size(), &head, sizeof(head));
  std::memcpy(out + record.size() + sizeof(head), pixels.bmBits, count);
  const auto size = static_cast<std::uint32_t>(enlarged->size());
  std::memcpy(out + offsetof(media::MediaRecordHeader, size), &size, sizeof(size));
  return platform::S_OK;
}

}  // namespace mediaplugin
