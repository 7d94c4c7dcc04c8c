/*
 * Paints bars by selecting bitmaps into temporary memory contexts and blending or copying from
 * there to the target context. FillArea and DrawBitmap share that path, a fill being a single
 * pixel stretched over the area. MemoryContext handles selecting and restoring, and its users
 * check IsReady before drawing. DrawLabel works directly on the target context with a font made
 * for the call.
 */
#include "simulator/bar_painting.h"

#include <cstdint>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_info.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text.h"
#include "simulator/screen_geometry.h"

namespace simulator {
namespace {

constexpr platform::UINT kPixelBits = 32;
constexpr std::uint32_t kOpaqueAlpha = 0xFF000000u;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;

// A memory context with one bitmap selected, given back on every path.
class MemoryContext {
 public:
  explicit MemoryContext(platform::HBITMAP bitmap) : context_(platform::CreateCompatibleDC(platform::HDC())) {
    // Keeps the bitmap that was displaced. A null handle means the selection failed, which IsReady
    // reports and the destructor takes as nothing to restore.
    previous_ = platform::SelectObject(context_, bitmap);
  }
  ~MemoryContext() {
    if (previous_) {
      platform::SelectObject(context_, previous_);
    }
    platform::DeleteDC(context_);
  }
  MemoryContext(const MemoryContext&) = delete;
  MemoryContext& operator=(const MemoryContext&) = delete;

  bool IsReady() const { return static_cast<bool>(previous_); }
  platform::HDC Get() const { return context_; }

 private:
  platform::HDC context_;
  platform::HBITMAP previous_;
};

// Gives a zero size when the bitmap cannot be described; CopyBitmap and DrawBitmap both reject
// that.
platform::SIZE SizeOf(platform::HBITMAP bitmap) {
  platform::BITMAP description;
  if (platform::GetObject(bitmap, &description) == 0) {
    return platform::SIZE{};
  }
  return platform::SIZE{description.bmWidth, description.bmHeight};
}

// Multiplies before dividing to keep the fraction until the end, then truncates: a height of 13 at
// 144 dpi is 1872 / 96 = 19, whereas dividing first would give 13.
int Scaled(int value, int dpi) {
  return value * dpi / kBaseDpi;
}

}  // namespace

bool FillArea(platform::HDC context, const platform::RECT& area, platform::COLORREF color) {
  // Builds the pixel as alpha, red, green, blue from the high byte down. kBarColor, with 0x10,
  // 0x14 and 0x1C, becomes 0xFF10141C; without the alpha bits the pixel would count as
  // transparent.
  const std::uint32_t pixel = kOpaqueAlpha | (std::uint32_t{platform::GetRValue(color)} << kRedShift) |
                              (std::uint32_t{platform::GetGValue(color)} << kGreenShift) | platform::GetBValue(color);
  const platform::HBITMAP bitmap = platform::CreateBitmap(1, 1, 1, kPixelBits, &pixel);
  bool drawn = false;
  {
    // The inner scope ends the selection before DeleteObject below, since a bitmap should not be
    // deleted while a context still holds it.
    const MemoryContext source(bitmap);
    drawn = source.IsReady() && platform::AlphaBlend(context, static_cast<int>(area.left), static_cast<int>(area.top),
                                                     static_cast<int>(platform::RectWidth(area)),
                                                     static_cast<int>(platform::RectHeight(area)), source.Get(), 0, 0,
                                                     1, 1, platform::BLENDFUNCTION{});
  }
  platform::DeleteObject(bitmap);
  return drawn;
}

platform::HBITMAP CopyBitmap(platform::HBITMAP bitmap) {
  const platform::SIZE size = SizeOf(bitmap);
  if (size.cx <= 0 || size.cy <= 0) {
    return platform::HBITMAP();
  }
  const MemoryContext source(bitmap);
  if (!source.IsReady()) {
    return platform::HBITMAP();
  }
  // Made compatible with `source` while the original is selected there: by GDI's rules a fresh
  // memory context would give a monochrome bitmap.
  const platform::HBITMAP copy =
      platform::CreateCompatibleBitmap(source.Get(), static_cast<int>(size.cx), static_cast<int>(size.cy));
  const MemoryContext target(copy);
  if (!target.IsReady() || !platform::BitBlt(target.Get(), 0, 0, static_cast<int>(size.cx), static_cast<int>(size.cy),
                                             source.Get(), 0, 0, platform::SRCCOPY)) {
    platform::DeleteObject(copy);
    return platform::HBITMAP();
  }
  // Both contexts are torn down on return, so the caller receives a bitmap that is no longer
  // selected and has to delete it.
  return copy;
}

bool DrawBitmap(platform::HDC context, const platform::RECT& area, platform::HBITMAP bitmap) {
  const platform::SIZE size = SizeOf(bitmap);
  const MemoryContext source(bitmap);
  // The size is tested before the blend, so a bitmap that could not be described is reported as
  // not drawn.
  return source.IsReady() && size.cx > 0 && size.cy > 0 &&
         platform::AlphaBlend(context, static_cast<int>(area.left), static_cast<int>(area.top),
                              static_cast<int>(platform::RectWidth(area)), static_cast<int>(platform::RectHeight(area)),
                              source.Get(), 0, 0, static_cast<int>(size.cx), static_cast<int>(size.cy),
                              platform::BLENDFUNCTION{});
}

void DrawLabel(platform::HDC context, const platform::RECT& area, std::u16string_view text, platform::UINT alignment,
               platform::COLORREF color, int dpi) {
  platform::LOGFONT description;
  // A negative height asks for the character height without internal leading; a positive one would
  // mean the whole cell and give smaller letters.
  description.lfHeight = -Scaled(kBarTextHeightAtBaseDpi, dpi);
  description.lfWeight = platform::FW_BOLD;
  const platform::HFONT font = platform::CreateFontIndirect(description);
  const platform::HFONT previous = platform::SelectObject(context, font);
  platform::SetTextColor(context, color);
  platform::SetBkMode(context, platform::TRANSPARENT);
  const int margin = Scaled(kBarTextMarginAtBaseDpi, dpi);
  // The margin is taken from both sides, so left- and right-aligned labels keep the same distance
  // from the edge: 9 pixels at 144 dpi.
  platform::RECT inner{area.left + margin, area.top, area.right - margin, area.bottom};
  // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX makes an ampersand in the
  // text appear as itself.
  platform::DrawText(
      context, text, &inner,
      alignment | platform::DT_SINGLELINE | platform::DT_VCENTER | platform::DT_NOPREFIX | platform::DT_END_ELLIPSIS);
  // The old font goes back first so that the new one is free to be deleted. The text colour and
  // background mode remain as set above.
  platform::SelectObject(context, previous);
  platform::DeleteObject(font);
}

}  // namespace simulator
