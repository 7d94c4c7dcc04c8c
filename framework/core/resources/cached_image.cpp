#include "framework/core/resources/cached_image.h"

#include <array>

#include "framework/core/host/imaging_factory.h"
#include "framework/core/layout/attribute_value.h"
#include "framework/core/resources/last_error_result.h"
#include "framework/core/resources/special_bitmaps.h"
#include "framework/core/resources/special_image_name.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/screen.h"
#include "platform/registry/registry_helpers.h"
#include "platform/shell/shell.h"

namespace framework {
namespace {

// The fields of a blurred snapshot: name, an unused field, the radius.
constexpr std::size_t kBlurRadiusField = 2;
constexpr platform::LONG kDefaultBlurRadius = 1;
// The field of a wallpaper source that names its overlay picture.
constexpr std::size_t kOverlayField = 1;
// Read when no wallpaper file is configured.
constexpr char16_t kTodaySkinValue[] = u"Skin";
constexpr std::size_t kWallpaperPathChars = 260;

// The configured wallpaper file, or empty.
CInlineString ReadWallpaperName() {
  std::array<char16_t, kWallpaperPathChars> path{};
  for (const char16_t* value : {platform::kTodayWallpaperValue, kTodaySkinValue}) {
    if (platform::Succeeded(
            platform::RegistryGetString(platform::HKEY_CURRENT_USER, platform::kTodayKey, value, path)) &&
        path[0] != 0) {
      return CInlineString(std::u16string_view(path.data()));
    }
  }
  return CInlineString();
}

bool ScreenHasSize(platform::SIZE size) {
  return platform::GetSystemMetrics(platform::SM_CXSCREEN) == size.cx &&
         platform::GetSystemMetrics(platform::SM_CYSCREEN) == size.cy;
}

}  // namespace

platform::HRESULT CCachedImage::Load(std::u16string_view name, platform::SIZE size, ImageScaleMode mode,
                                     platform::DWORD surface_flags, platform::IImagingFactory* factory) {
  if (name.empty()) {
    return platform::E_INVALIDARG;
  }
  if (!name_.Assign(name)) {
    return platform::E_OUTOFMEMORY;
  }
  // Owned here until an image object takes it, whatever fails on the way.
  platform::HBITMAP rendered;
  const platform::HRESULT special = LoadSpecialSource(name, size, surface_flags, &rendered, true);
  ScopedBitmap bitmap(rendered);
  RETURN_IF_FAILED(special);
  if (!bitmap) {
    RETURN_IF_FAILED(DecodeImageFile(factory, name, size, mode, surface_flags, &rendered));
    bitmap.Reset(rendered);
  }
  platform::RefPtr<platform::ILatticeImage> image;
  RETURN_IF_FAILED(platform::LatticeCreateImageFromBitmap(bitmap.Get(), image.Put()));
  static_cast<void>(bitmap.Release());
  RETURN_IF_FAILED(image->Prepare());
  image_ = std::move(image);
  angle_ = 0;
  requested_size_ = size;
  return platform::S_OK;
}

platform::HRESULT CCachedImage::LoadSpecialSource(std::u16string_view text, platform::SIZE size,
                                                  platform::DWORD surface_flags, platform::HBITMAP* bitmap,
                                                  bool first_load) {
  if (!bitmap) {
    return platform::E_INVALIDARG;
  }
  CStringVector fields;
  SplitStringToVector(text, kSourceFieldSeparator, &fields);
  // A wallpaper render is one by its kind, whatever its name became (empty without a wallpaper file).
  if (kind_ == CachedImageKind::kWallpaper) {
    return LoadWallpaper(fields, size, surface_flags, bitmap, first_load);
  }
  if (fields.IsEmpty()) {
    return platform::S_FALSE;
  }
  const std::u16string_view first = fields[0].View();
  if (first == kSeeThruBitmapName) {
    return CaptureScreenToDib(bitmap, surface_flags);
  }
  if (first == kSeeThruBlurryBitmapName || first == kSeeThruGaussianBlurryBitmapName) {
    return LoadBlurredSnapshot(fields, surface_flags, bitmap);
  }
  if ((first_load ? first : text) != kWallpaperBitmapName) {
    return platform::S_FALSE;
  }
  return LoadWallpaper(fields, size, surface_flags, bitmap, first_load);
}

platform::HRESULT CCachedImage::LoadBlurredSnapshot(const CStringVector& fields, platform::DWORD surface_flags,
                                                    platform::HBITMAP* bitmap) {
  RETURN_IF_FAILED(CaptureScreenToDib(bitmap, surface_flags));
  std::int32_t radius = kDefaultBlurRadius;
  if (fields.Size() > kBlurRadiusField) {
    RETURN_IF_FAILED(ParseIntValue(fields[kBlurRadiusField].View(), &radius));
  }
  const platform::LatticeBlurMode mode = fields[0].View() == kSeeThruBlurryBitmapName
                                             ? platform::LatticeBlurMode::kBox
                                             : platform::LatticeBlurMode::kGaussian;
  return platform::LatticeBlurBitmap(mode, *bitmap, radius);
}

platform::HRESULT CCachedImage::LoadWallpaper(const CStringVector& fields, platform::SIZE size,
                                              platform::DWORD surface_flags, platform::HBITMAP* bitmap,
                                              bool first_load) {
  // A render for another screen size (before a rotation) keeps its picture.
  if (*bitmap && !ScreenHasSize(requested_size_)) {
    return platform::S_OK;
  }
  CInlineString wallpaper = ReadWallpaperName();
  if (!wallpaper.IsEmpty() && wallpaper.Equals(name_, CaseRule::kExact)) {
    return platform::S_OK;
  }
  if (first_load && fields.Size() > kOverlayField && !fields[kOverlayField].Equals(overlay_name_, CaseRule::kExact)) {
    platform::RefPtr<platform::IImagingFactory> factory;
    RETURN_IF_FAILED(GetImagingFactory(&factory));
    LoadOverlay(fields[kOverlayField].View(), size, surface_flags, factory.Get());
  }
  RETURN_IF_FAILED(ComposeWallpaperBitmap(bitmap, overlay_bitmap_.Get(), surface_flags));
  name_.Swap(wallpaper);
  kind_ = CachedImageKind::kWallpaper;
  return platform::S_OK;
}

void CCachedImage::LoadOverlay(std::u16string_view overlay, platform::SIZE size, platform::DWORD surface_flags,
                               platform::IImagingFactory* factory) {
  overlay_bitmap_.Reset();
  overlay_name_.Assign(std::u16string_view());
  platform::HBITMAP decoded;
  // An overlay that cannot be decoded leaves the background bare; it is no failure.
  if (platform::Succeeded(DecodeImageFile(factory, overlay, size, ImageScaleMode::kBox, surface_flags, &decoded))) {
    overlay_bitmap_.Reset(decoded);
    overlay_name_.Assign(overlay);
  }
}

platform::HRESULT CCachedImage::Refresh(platform::DWORD surface_flags) {
  platform::HBITMAP bitmap;
  if (!image_ || platform::Failed(image_->GetBitmap(&bitmap)) || !bitmap) {
    return platform::E_POINTER;
  }
  platform::BITMAP description;
  if (platform::GetObject(bitmap, &description) == 0) {
    return LastErrorResult();
  }
  const CInlineString name = name_;
  const platform::HRESULT result =
      LoadSpecialSource(name.View(), {description.bmWidth, description.bmHeight}, surface_flags, &bitmap, false);
  if (platform::Succeeded(result)) {
    angle_ = 0;
  }
  return result;
}

}  // namespace framework
