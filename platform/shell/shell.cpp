/*
 * Serves resource strings and paints the Today background. Painting first tries DecodeWallpaper,
 * which reads the configured path and decodes the file at the area's size; if that gives null for
 * whatever reason, a single pixel of the plain colour takes its place. Either bitmap is then
 * selected into a temporary memory context and drawn with one AlphaBlend call, so both cases share
 * the same drawing and cleanup.
 */
#include "platform/shell/shell.h"

#include <array>
#include <cstdint>

#include "platform/base/hresult.h"
#include "platform/base/last_error.h"
#include "platform/base/ref_ptr.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/color.h"
#include "platform/graphics/device_context.h"
#include "platform/imaging/imaging.h"
#include "platform/modules/resource.h"
#include "platform/registry/registry_helpers.h"

namespace platform {
namespace {

constexpr std::size_t kMaxPathChars = 260;
constexpr UINT kPixelBits = 32;
constexpr std::uint32_t kOpaqueAlpha = 0xFF000000u;

// A bitmap of the configured wallpaper at exactly width x height, or null.
HBITMAP DecodeWallpaper(LONG width, LONG height) {
  std::array<WCHAR, kMaxPathChars> path{};
  // An empty value counts as no wallpaper, the same as a missing one.
  if (Failed(RegistryGetString(HKEY_CURRENT_USER, kTodayKey, kTodayWallpaperValue, path)) || path[0] == 0) {
    return HBITMAP();
  }
  RefPtr<IImagingFactory> factory;
  RefPtr<IImage> image;
  RefPtr<IBitmapImage> pixels;
  // The steps run in order and stop at the first failure, so each later call has the object it
  // needs. The 24-bit format carries no alpha, so transparency in the file does not reach the
  // screen.
  if (Failed(CreateImagingFactory(factory.Put())) ||
      Failed(factory->CreateImageFromFile(std::u16string_view(path.data()), image.Put())) ||
      Failed(factory->CreateBitmapFromImage(image.Get(), static_cast<UINT>(width), static_cast<UINT>(height),
                                            kPixelFormat24bppRgb, InterpolationHint::kBilinear, pixels.Put()))) {
    return HBITMAP();
  }
  BitmapData locked;
  if (Failed(pixels->LockBits(nullptr, kImageLockModeRead, kPixelFormat24bppRgb, &locked))) {
    return HBITMAP();
  }
  // CreateBitmap copies the pixels, so the bitmap outlives the lock, but the copy has to be made
  // before UnlockBits.
  const HBITMAP bitmap = CreateBitmap(static_cast<int>(width), static_cast<int>(height), 1,
                                      PixelFormatBits(kPixelFormat24bppRgb), locked.scan0);
  pixels->UnlockBits(&locked);
  return bitmap;
}

// One opaque pixel of the plain background, as CreateBitmap takes 32-bit rows (blue, green, red, alpha).
HBITMAP MakePlainBackground() {
  // The colour is stored as 0x00BBGGRR and the pixel needs 0xAARRGGBB, so red and blue change
  // places: 0x00201814 becomes 0xFF141820.
  const std::uint32_t pixel = kOpaqueAlpha | (std::uint32_t{GetRValue(kTodayBackgroundColor)} << 16) |
                              (std::uint32_t{GetGValue(kTodayBackgroundColor)} << 8) | GetBValue(kTodayBackgroundColor);
  return CreateBitmap(1, 1, 1, kPixelBits, &pixel);
}

}  // namespace

std::u16string SHGetResourceString(HMODULE module, UINT id) {
  return module ? GetModuleString(module, id) : std::u16string();
}

bool SHPaintTodayBackground(HDC context, const RECT& area) {
  const LONG width = RectWidth(area);
  const LONG height = RectHeight(area);
  // Negative sides, from a rectangle whose edges are swapped, are refused along with empty ones.
  if (width <= 0 || height <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // The picture is decoded at the area's size; the plain colour is one pixel, stretched.
  HBITMAP picture = DecodeWallpaper(width, height);
  LONG source_width = width;
  LONG source_height = height;
  if (!picture) {
    picture = MakePlainBackground();
    source_width = 1;
    source_height = 1;
  }
  const HDC source = CreateCompatibleDC(HDC());
  const HBITMAP previous = SelectObject(source, picture);
  // A null `previous` means the bitmap could not be selected, and nothing is drawn.
  const bool painted =
      previous && AlphaBlend(context, static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(width),
                             static_cast<int>(height), source, 0, 0, static_cast<int>(source_width),
                             static_cast<int>(source_height), BLENDFUNCTION{});
  // Saved at once, because the cleanup calls below may change the last error; it is put back only
  // when painting failed.
  const DWORD error = GetLastError();
  if (previous) {
    // The picture has to leave the context before it can be deleted.
    SelectObject(source, previous);
  }
  DeleteDC(source);
  DeleteObject(picture);
  if (!painted) {
    SetLastError(error);
  }
  return painted;
}

}  // namespace platform
