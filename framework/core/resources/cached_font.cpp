#include "framework/core/resources/cached_font.h"

#include <algorithm>
#include <array>

#include "framework/core/resources/gdi_handles.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"

namespace framework {
namespace {

constexpr int kPointsPerInch = 72;
constexpr platform::BYTE kFontCharSet = 1;
constexpr platform::BYTE kStyleOn = 1;

// Indexed by FontQuality.
constexpr std::array kPlatformQualities{platform::DEFAULT_QUALITY,        platform::DRAFT_QUALITY,
                                        platform::NONANTIALIASED_QUALITY, platform::ANTIALIASED_QUALITY,
                                        platform::CLEARTYPE_QUALITY,      platform::CLEARTYPE_COMPAT_QUALITY};

platform::BYTE PlatformQuality(std::uint32_t quality) {
  return quality < kPlatformQualities.size() ? kPlatformQualities[quality] : platform::DEFAULT_QUALITY;
}

platform::BYTE StyleByte(std::uint32_t style, std::uint32_t bit) {
  return (style & bit) != 0 ? kStyleOn : 0;
}

platform::LOGFONT Describe(std::u16string_view face, float size, std::uint32_t style, std::uint32_t quality,
                           int pixels_per_inch) {
  platform::LOGFONT description;
  description.lfHeight = -(static_cast<platform::LONG>(size) * pixels_per_inch / kPointsPerInch);
  description.lfWeight = (style & kFontStyleBold) != 0 ? platform::FW_BOLD : platform::FW_DONTCARE;
  description.lfItalic = StyleByte(style, kFontStyleItalic);
  description.lfUnderline = StyleByte(style, kFontStyleUnderline);
  description.lfStrikeOut = StyleByte(style, kFontStyleStrikeout);
  description.lfCharSet = kFontCharSet;
  description.lfQuality = PlatformQuality(quality);
  // The face field keeps its terminator.
  const std::size_t kept = std::min(face.size(), platform::LF_FACESIZE - 1);
  std::copy_n(face.begin(), kept, description.lfFaceName.begin());
  return description;
}

}  // namespace

CCachedFont::~CCachedFont() {
  if (font_) {
    platform::DeleteObject(font_);
  }
}

platform::HRESULT CCachedFont::SetFaceName(std::u16string_view face) {
  return face_.Assign(face) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

platform::HRESULT CCachedFont::Create(std::u16string_view face, float size, std::uint32_t style,
                                      std::uint32_t quality) {
  RETURN_IF_FAILED(SetFaceName(face));
  size_ = size;
  style_ = style;
  quality_ = quality;
  const ScopedMemoryDc context(platform::CreateCompatibleDC(platform::HDC()));
  const int pixels_per_inch = platform::GetDeviceCaps(context.Get(), platform::LOGPIXELSY);
  font_ = platform::CreateFontIndirect(Describe(face, size, style, quality, pixels_per_inch));
  return font_ ? platform::S_OK : platform::E_FAIL;
}

}  // namespace framework
