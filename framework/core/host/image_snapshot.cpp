// The UIAL snapshot values of a CImage.

#include <array>

#include "framework/core/element/uial_snapshot.h"
#include "framework/core/host/image.h"
#include "framework/core/resources/resource_manager.h"
#include "platform/base/format.h"

namespace framework {
namespace {

// Indexed by the numeric value of ImageSourceKind, so the entries must stand in the enum's order
// and a new kind needs its own entry here.
constexpr std::u16string_view kSourceKindNames[] = {u"NONE", u"FILE", u"BUFFER", u"BITMAP", u"ICON", u"DLL"};
constexpr float kZoomScale = 1000.0F;

// What the snapshot calls the source: its path, or its handle and kind.
platform::HRESULT FormatSourceText(const ImageSource& source, std::span<char16_t, kUialTextChars> text) {
  switch (source.kind) {
    case ImageSourceKind::kNone:
    case ImageSourceKind::kBuffer:
      text[0] = 0;
      return platform::S_OK;
    case ImageSourceKind::kFile:
      return platform::StringCchPrintf(text, u"%s", source.path.Get());
    case ImageSourceKind::kBitmap:
      return platform::StringCchPrintf(text, u"%u:Bitmap", source.handle);
    case ImageSourceKind::kIcon:
      return platform::StringCchPrintf(text, u"%u:Icon", source.handle);
    case ImageSourceKind::kModule:
      // Resource 12 of the module with handle 34 comes out as "12@34:DLL".
      return platform::StringCchPrintf(text, u"%u@%u:DLL", source.resource_id, source.handle);
  }
  return platform::E_INVALIDARG;
}

}  // namespace

platform::HRESULT CImage::SaveToRegistry(platform::HKEY key, std::u16string_view prefix, bool /*recurse*/) {
  std::array<char16_t, kUialTextChars> text{};
  // A hidden image reports an empty text, yet its kind, sizes, zoom and angle are still written
  // below.
  if (GetVisibility() > 0.0F) {
    RETURN_IF_FAILED(FormatSourceText(source_, text));
  }
  const std::u16string_view source_text(text.data());
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"", source_text));
  RETURN_IF_FAILED(
      WriteUialString(key, prefix, u"SourceType", kSourceKindNames[static_cast<std::size_t>(source_.kind)]));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Name", source_text));
  platform::SIZE picture{0, 0};
  if (content_) {
    content_->GetImageSize(&picture.cx, &picture.cy);
  }
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ImageSizeX", static_cast<platform::DWORD>(picture.cx)));
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ImageSizeY", static_cast<platform::DWORD>(picture.cy)));
  // Stored in thousandths, with the rest cut off: a zoom of 1.5 is written as 1500.
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"ZoomLevel", static_cast<platform::DWORD>(zoom_ * kZoomScale)));
  std::int32_t angle = 0;
  CCachedImage* cached = nullptr;
  // The angle is known to the cached image, so it is looked up again by path, picture size and
  // scale mode. A failed lookup does not fail the snapshot; the angle then stays 0, as it does for
  // the kinds that have no path.
  if (source_.kind == ImageSourceKind::kFile && !source_.path.IsEmpty() &&
      platform::Succeeded(GetResourceManager().GetImage(source_.path.View(), picture, scale_mode_, 0, &cached)) &&
      cached) {
    angle = cached->GetAngle();
  }
  RETURN_IF_FAILED(WriteUialDword(key, prefix, u"Angle", static_cast<platform::DWORD>(angle)));
  RETURN_IF_FAILED(WriteUialString(key, prefix, u"Type", u"CImage"));
  // The base values come last, and the base call gets true whatever the caller passed for
  // recursion.
  return CControl::SaveToRegistry(key, prefix, true);
}

}  // namespace framework
