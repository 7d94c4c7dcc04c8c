#pragma once

// CCachedFont: a platform font shared among text controls through the resource manager, which makes it
// and keeps one reference; every text control that uses it holds another. UI thread only.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/base/ref_counted.h"
#include "platform/base/handle.h"
#include "platform/base/hresult.h"

namespace framework {

// Style bits; higher bits are ignored.
constexpr std::uint32_t kFontStyleBold = 0x1;
constexpr std::uint32_t kFontStyleItalic = 0x2;
constexpr std::uint32_t kFontStyleUnderline = 0x4;
constexpr std::uint32_t kFontStyleStrikeout = 0x8;

// Rendering quality, as the layout keywords of FontQuality number it; other values render as kDefault.
enum class FontQuality : std::uint32_t {
  kDefault = 0,
  kDraft = 1,
  kNonAntiAliased = 2,
  kAntiAliased = 3,
  kClearType = 4,
  kClearTypeCompat = 5,
};

class CCachedFont final : public CRefCounted {
 public:
  CCachedFont() = default;

  // Stores the four values and makes the platform font: E_OUTOFMEMORY when the face cannot be stored,
  // E_FAIL when the platform makes no font.
  platform::HRESULT Create(std::u16string_view face, float size, std::uint32_t style, std::uint32_t quality);

  // The face as first requested; a platform font gets at most its first 31 characters.
  std::u16string_view GetFaceName() const { return face_.View(); }
  // The setters only store; the platform font stays as made.
  platform::HRESULT SetFaceName(std::u16string_view face);
  float GetSize() const { return size_; }
  void SetSize(float size) { size_ = size; }
  std::uint32_t GetStyle() const { return style_; }
  void SetStyle(std::uint32_t style) { style_ = style; }
  std::uint32_t GetQuality() const { return quality_; }
  void SetQuality(std::uint32_t quality) { quality_ = quality; }

  // Borrowed by text content while the font lives; null until Create succeeded.
  platform::HFONT GetFontHandle() const { return font_; }

 private:
  ~CCachedFont() override;

  CInlineString face_;
  float size_ = 0.0F;
  std::uint32_t style_ = 0;
  std::uint32_t quality_ = 0;
  platform::HFONT font_;
};

}  // namespace framework
