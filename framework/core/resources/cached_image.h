#pragma once

// CCachedImage: one decoded picture of the resource manager's image cache, found again by its source
// name and the box it was requested for. The picture is a bitmap wrapped in an element-library image
// object (32-bit premultiplied, or opaque 24-bit), which image content shows.
//
// An entry is filled once by Load, on the UI thread or on the decoding thread before any other thread
// sees it; special sources (see special_image_name.h) are re-rendered into the same bitmap by Refresh on
// the UI thread.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/base/ref_counted.h"
#include "framework/core/base/string_containers.h"
#include "framework/core/resources/gdi_handles.h"
#include "framework/core/resources/image_decoding.h"
#include "framework/core/resources/scaled_size.h"
#include "platform/base/geometry.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/imaging/imaging.h"
#include "platform/lattice/lattice.h"

namespace framework {

enum class CachedImageKind : std::uint32_t {
  kOrdinary = 0,
  // A wallpaper render; its name is then the wallpaper file's path, and only lookups by kind find it.
  kWallpaper = 1,
};

class CCachedImage final : public CRefCounted {
 public:
  CCachedImage() = default;

  // Decodes `name` (a file path or a special source) for the box `size`. On failure the entry holds no
  // image object.
  platform::HRESULT Load(std::u16string_view name, platform::SIZE size, ImageScaleMode mode,
                         platform::DWORD surface_flags, platform::IImagingFactory* factory);

  // Renders the special source `text` into `*bitmap` (a new bitmap when it holds none). S_FALSE, with no
  // bitmap made, when the text names no special source. `first_load` tells a Load from a Refresh.
  platform::HRESULT LoadSpecialSource(std::u16string_view text, platform::SIZE size, platform::DWORD surface_flags,
                                      platform::HBITMAP* bitmap, bool first_load);

  // Re-renders a special source into the image object's own bitmap: S_OK, S_FALSE for an entry that is
  // no special source, E_POINTER without a bitmap.
  platform::HRESULT Refresh(platform::DWORD surface_flags);

  CachedImageKind GetKind() const { return kind_; }
  std::u16string_view GetName() const { return name_.View(); }
  platform::SIZE GetRequestedSize() const { return requested_size_; }
  // The cache's own object; null before a successful load.
  platform::ILatticeImage* GetImage() const { return image_.Get(); }
  std::int32_t GetAngle() const { return angle_; }

 private:
  ~CCachedImage() override = default;

  platform::HRESULT LoadBlurredSnapshot(const CStringVector& fields, platform::DWORD surface_flags,
                                        platform::HBITMAP* bitmap);
  platform::HRESULT LoadWallpaper(const CStringVector& fields, platform::SIZE size, platform::DWORD surface_flags,
                                  platform::HBITMAP* bitmap, bool first_load);
  void LoadOverlay(std::u16string_view overlay, platform::SIZE size, platform::DWORD surface_flags,
                   platform::IImagingFactory* factory);

  CachedImageKind kind_ = CachedImageKind::kOrdinary;
  CInlineString name_;
  CInlineString overlay_name_;
  platform::SIZE requested_size_;
  platform::RefPtr<platform::ILatticeImage> image_;
  std::int32_t angle_ = 0;
  ScopedBitmap overlay_bitmap_;
};

}  // namespace framework
