/*
 * Builds every picture and text mask of a fixed scene once, then repaints the whole target from
 * them each frame. The constructor does the slow work of making pixels and laying out text, so
 * Frame is left with nothing but pixman calls, and MeasureFloor times those alone.
 */
#include "bench/floor_frame.h"

#include "platform/graphics/font_object.h"

namespace platform {

// The product wraps modulo 2^32, and only its low 24 bits become colour. With seed 7, opaque pixel
// 1 is 0x9E3779B1 + 7, stored as 0xFF3779B8.
std::vector<std::uint32_t> Pixels(LONG width, LONG height, std::uint32_t seed, bool translucent) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const auto value = static_cast<std::uint32_t>(i) * 2654435761u + seed;
    pixels[i] = (translucent ? 0x80000000u : 0xFF000000u) | (value & 0x00FFFFFFu);
  }
  return pixels;
}

HFONT Font(LONG pixels) {
  LOGFONT description;
  description.lfHeight = -pixels;
  return CreateFontIndirect(description);
}

Floor::Floor() {
  wallpaper_pixels_ = Pixels(kWidth, kHeight, 7, false);
  icon_pixels_ = Pixels(kIconSide, kIconSide, 3, true);
  for (std::uint32_t& pixel : icon_pixels_) {
    // Pixman expects colours already multiplied by alpha, so each channel is halved to match alpha
    // 0x80; 0xFF becomes 0x7F.
    pixel =
        0x80000000u | ((((pixel >> 16) & 0xFF) / 2) << 16) | ((((pixel >> 8) & 0xFF) / 2) << 8) | ((pixel & 0xFF) / 2);
  }
  target_ = PixmanImage(pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, nullptr, 0));
  // Pixman uses the vector's memory in place, so the vector must neither be resized nor die before
  // the image.
  wallpaper_ =
      PixmanImage(pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, wallpaper_pixels_.data(), kWidth * 4));
  icon_ =
      PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, kIconSide, kIconSide, icon_pixels_.data(), kIconSide * 4));
  highlight_ = CreateSolidImage(0x18, 0x40, 0x80, 0x80);
  text_ = CreateSolidImage(0xF0, 0xF0, 0xF0, 0xFF);
  const HFONT title = Font(kTitlePixels);
  const HFONT subtitle = Font(kSubtitlePixels);
  LayoutRequest request;
  title_mask_ = TextEngine::Get()->Layout(*FindFont(title)->face, u"Messages 3", request);
  subtitle_mask_ =
      TextEngine::Get()->Layout(*FindFont(subtitle)->face, u"Three new, the last from Ada at 09:41", request);
  DeleteObject(title);
  DeleteObject(subtitle);
}

void Floor::Frame() {
  pixman_image_composite32(PIXMAN_OP_SRC, wallpaper_.Get(), nullptr, target_.Get(), 0, 0, 0, 0, 0, 0, kWidth, kHeight);
  for (LONG i = 0; i < kRows; ++i) {
    const LONG top = i * kRowHeight;
    pixman_image_composite32(PIXMAN_OP_OVER, icon_.Get(), nullptr, target_.Get(), 0, 0, 0, 0, kMargin, top + kMargin,
                             kIconSide, kIconSide);
    Text(*title_mask_, kTextLeft, top + kMargin);
    Text(*subtitle_mask_, kTextLeft, top + kMargin + kTitleHeight);
  }
  // Drawn last, so it tints the rows at 160 and 240 with their icons and texts.
  pixman_image_composite32(PIXMAN_OP_OVER, highlight_.Get(), nullptr, target_.Get(), 0, 0, 0, 0, 0, kHighlightTop,
                           kWidth, kHighlightHeight);
}

void Floor::Text(const TextMask& mask, LONG x, LONG y) {
  // The mask gives the coverage and text_ the colour; the mask's own offset places the glyphs.
  pixman_image_composite32(PIXMAN_OP_OVER, text_.Get(), mask.mask.Get(), target_.Get(), 0, 0, 0, 0, x + mask.mask_left,
                           y + mask.mask_top, mask.mask_width, mask.mask_height);
}

void MeasureFloor(benchmark::State& state) {
  Floor floor;
  while (state.KeepRunning()) {
    floor.Frame();
  }
}

}  // namespace platform
