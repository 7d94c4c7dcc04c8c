#pragma once

// The stand-in player's items and playlists: a track with its title, author, length and cover, and an
// ordered list of tracks. The player's thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "include/media/media_records.h"
#include "include/media/player_interfaces.h"
#include "platform/base/com_object.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"

namespace simulator {

class PlayerMedia final
    : public platform::ComObject<media::IWMPMedia, media::IMediaMetadataSource, media::IMediaMetadataStore> {
 public:
  // Takes `cover` (a section, or none) and deletes it with the item.
  PlayerMedia(std::u16string title, std::u16string author, double seconds, platform::HBITMAP cover);

  double Seconds() const { return seconds_; }

  platform::HRESULT get_sourceURL(platform::Bstr* url) override;
  platform::HRESULT get_name(platform::Bstr* name) override;
  platform::HRESULT get_duration(double* seconds) override;
  platform::HRESULT getItemInfo(std::u16string_view attribute, platform::Bstr* value) override;
  platform::HRESULT GetMetadataStore(media::IMediaMetadataStore** store) override;
  // The cover as a bitmap that stays the item's; kMetadataNotFound without one and for other properties.
  platform::HRESULT GetProperty(media::MetadataProperty property, media::XMEVariantProp* value) override;

 private:
  ~PlayerMedia() override;

  std::u16string title_;
  std::u16string author_;
  double seconds_ = 0.0;
  platform::HBITMAP cover_;
};

class PlayerPlaylist final : public platform::ComObject<media::IWMPPlaylist> {
 public:
  platform::HRESULT get_count(std::int32_t* count) override;
  platform::HRESULT get_item(std::int32_t index, media::IWMPMedia** item) override;

  // Null for an index outside the list.
  PlayerMedia* At(std::int32_t index) const;
  // The index of `item`, or kNoIndex.
  std::int32_t IndexOf(const media::IWMPMedia* item) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  void Add(platform::RefPtr<PlayerMedia> item) { items_.push_back(std::move(item)); }

 private:
  ~PlayerPlaylist() override = default;
  std::vector<platform::RefPtr<PlayerMedia>> items_;
};

}  // namespace simulator
