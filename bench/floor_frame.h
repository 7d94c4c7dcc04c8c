#pragma once

// The floor that the frame benchmarks are measured against: a 480 x 800 scene of an opaque wallpaper, a
// translucent highlight and ten 80-pixel rows (a translucent 64 x 64 icon, a 28-pixel title and a 20-pixel
// subtitle), composited by direct pixman calls from ready pictures and text masks. The element library's
// benchmarks build the same scene from elements.

#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/base/types.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pixman_images.h"
#include "platform/graphics/text_engine.h"

namespace platform {

constexpr LONG kWidth = 480;
constexpr LONG kHeight = 800;
constexpr LONG kRows = 10;
constexpr LONG kRowHeight = 80;
constexpr LONG kIconSide = 64;
constexpr LONG kMargin = 8;
constexpr LONG kTextLeft = kIconSide + 2 * kMargin;
constexpr LONG kTitleHeight = 34;
constexpr LONG kSubtitleHeight = 26;
constexpr LONG kHighlightTop = 160;
constexpr LONG kHighlightHeight = 160;
constexpr LONG kTitlePixels = 28;
constexpr LONG kSubtitlePixels = 20;

// Pseudo-random pixels, opaque or half transparent, the same for the same seed.
std::vector<std::uint32_t> Pixels(LONG width, LONG height, std::uint32_t seed, bool translucent);
HFONT Font(LONG pixels);

// The floor's name in every benchmark binary, which scripts/bench divides by.
constexpr char kFloorName[] = "BM_Floor";

class Floor {
 public:
  Floor();
  void Frame();

 private:
  void Text(const TextMask& mask, LONG x, LONG y);

  std::vector<std::uint32_t> wallpaper_pixels_;
  std::vector<std::uint32_t> icon_pixels_;
  PixmanImage target_;
  PixmanImage wallpaper_;
  PixmanImage icon_;
  PixmanImage highlight_;
  PixmanImage text_;
  std::shared_ptr<const TextMask> title_mask_;
  std::shared_ptr<const TextMask> subtitle_mask_;
};

// Times Floor::Frame; each binary registers it under kFloorName.
void MeasureFloor(benchmark::State& state);

}  // namespace platform
