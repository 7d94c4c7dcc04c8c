/*
 * Checks AlphaBlend and BitBlt on tiny pictures whose bytes the test can set and read back
 * directly. A Canvas ties a pixel buffer to a memory context: a test fills the buffer, hands the
 * context to the drawing call and then reads the destination buffer. The blend cases fix the
 * arithmetic and its rounding; the other tests cover a destination without alpha, stretching,
 * refused arguments and a copy only partly covered by its source.
 */
#include <array>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"

namespace platform {
namespace {

using Bgra = std::array<BYTE, 4>;

// A memory context over a top-down section of `width` x `height` at `bits` per pixel.
class Canvas {
 public:
  Canvas(LONG width, LONG height, WORD bits = 32) : width_(width), height_(height), bytes_per_pixel_(bits / 8) {
    BITMAPINFO info;
    // The negative height makes row 0 the top row, which At relies on when it multiplies y by the
    // stride.
    info.bmiHeader = BITMAPINFOHEADER{40, width, -height, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
    bitmap_ = CreateDIBSection(HDC(), info, DIB_RGB_COLORS, &bits_, HANDLE(), 0);
    context_ = CreateCompatibleDC(HDC());
    previous_ = SelectObject(context_, bitmap_);
  }
  ~Canvas() {
    // A bitmap must not be deleted while a context holds it, so the former bitmap goes back first.
    SelectObject(context_, previous_);
    DeleteDC(context_);
    DeleteObject(bitmap_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC Context() const { return context_; }
  BYTE* At(LONG x, LONG y) const {
    // Section rows are padded to four bytes, so a 24-bit row one pixel wide takes 4 bytes, not 3.
    const LONG stride = DibRowBytes(width_, static_cast<WORD>(bytes_per_pixel_ * 8));
    return static_cast<BYTE*>(bits_) + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
           static_cast<std::size_t>(x) * static_cast<std::size_t>(bytes_per_pixel_);
  }
  void Fill(const Bgra& pixel) const {
    for (LONG y = 0; y < height_; ++y) {
      for (LONG x = 0; x < width_; ++x) {
        std::memcpy(At(x, y), pixel.data(), static_cast<std::size_t>(bytes_per_pixel_));
      }
    }
  }
  // At 24 bits only three bytes are copied, and the alpha byte of the result stays zero.
  Bgra Read(LONG x, LONG y) const {
    Bgra pixel{};
    std::memcpy(pixel.data(), At(x, y), static_cast<std::size_t>(bytes_per_pixel_));
    return pixel;
  }

 private:
  LONG width_;
  LONG height_;
  LONG bytes_per_pixel_;
  // Points into the section's memory and is valid only until the bitmap is deleted.
  void* bits_ = nullptr;
  HBITMAP bitmap_;
  HBITMAP previous_;
  HDC context_;
};

struct BlendCase {
  const char* name;
  Bgra source;
  Bgra destination;
  BYTE constant_alpha;
  BYTE alpha_format;
  Bgra expected;
};

// With source alpha, each channel is source + destination * (255 - alpha) / 255, after the
// constant alpha has scaled the source. At half strength 128 * 128 / 255 gives 64, and red becomes
// 64 + 255 * 191 / 255 = 255.
TEST(BlendTest, AlphaBlendArithmetic) {
  // Pixels are blue, green, red, alpha; per-pixel sources are premultiplied.
  const BlendCase cases[] = {
      {"half white over red", {0x80, 0x80, 0x80, 0x80}, {0, 0, 0xFF, 0xFF}, 0xFF, AC_SRC_ALPHA, {128, 128, 255, 255}},
      {"half white at half strength",
       {0x80, 0x80, 0x80, 0x80},
       {0, 0, 0xFF, 0xFF},
       0x80,
       AC_SRC_ALPHA,
       {64, 64, 255, 255}},
      {"clear source leaves the destination", {0, 0, 0, 0}, {10, 20, 30, 40}, 0xFF, AC_SRC_ALPHA, {10, 20, 30, 40}},
      {"over a clear destination stays premultiplied",
       {0, 0, 0x40, 0x40},
       {0, 0, 0, 0},
       0xFF,
       AC_SRC_ALPHA,
       {0, 0, 64, 64}},
      {"without source alpha the source is opaque", {0, 0, 0, 0}, {90, 90, 90, 90}, 0xFF, 0, {0, 0, 0, 255}},
      {"constant alpha alone: a fifth of white over black",
       {0xFF, 0xFF, 0xFF, 0},
       {0, 0, 0, 0xFF},
       51,
       0,
       {51, 51, 51, 255}},
  };
  for (const BlendCase& c : cases) {
    const Canvas source(1, 1);
    const Canvas destination(1, 1);
    source.Fill(c.source);
    destination.Fill(c.destination);
    BLENDFUNCTION blend;
    blend.SourceConstantAlpha = c.constant_alpha;
    blend.AlphaFormat = c.alpha_format;
    ASSERT_TRUE(AlphaBlend(destination.Context(), 0, 0, 1, 1, source.Context(), 0, 0, 1, 1, blend)) << c.name;
    EXPECT_EQ(destination.Read(0, 0), c.expected) << c.name;
  }
}

TEST(BlendTest, BlendsOverATwentyFourBitDestination) {
  const Canvas source(1, 1);
  const Canvas destination(1, 1, 24);
  source.Fill({0x80, 0x80, 0x80, 0x80});
  destination.Fill({0, 0, 0xFF, 0});
  BLENDFUNCTION blend;
  // The constant alpha keeps its default; the expected 128 shows that this default leaves the
  // source at full strength.
  blend.AlphaFormat = AC_SRC_ALPHA;
  ASSERT_TRUE(AlphaBlend(destination.Context(), 0, 0, 1, 1, source.Context(), 0, 0, 1, 1, blend));
  const Bgra pixel = destination.Read(0, 0);
  EXPECT_EQ((std::array<BYTE, 3>{pixel[0], pixel[1], pixel[2]}), (std::array<BYTE, 3>{128, 128, 255}));
}

TEST(BlendTest, StretchesTheSourceOverTheDestination) {
  const Canvas source(1, 1);
  const Canvas destination(2, 2);
  source.Fill({0x20, 0x40, 0x60, 0xFF});
  BLENDFUNCTION blend;
  blend.AlphaFormat = AC_SRC_ALPHA;
  ASSERT_TRUE(AlphaBlend(destination.Context(), 0, 0, 2, 2, source.Context(), 0, 0, 1, 1, blend));
  for (LONG y = 0; y < 2; ++y) {
    for (LONG x = 0; x < 2; ++x) {
      EXPECT_EQ(destination.Read(x, y), (Bgra{0x20, 0x40, 0x60, 0xFF})) << x << "," << y;
    }
  }
}

TEST(BlendTest, RefusesWhatItDoesNotTake) {
  const Canvas source(2, 2);
  const Canvas destination(2, 2);
  BLENDFUNCTION blend;
  // The source rectangle would reach to (3, 3) in a 2 x 2 bitmap; blending refuses this, whereas
  // BitBlt clips it in the test below.
  EXPECT_FALSE(AlphaBlend(destination.Context(), 0, 0, 2, 2, source.Context(), 1, 1, 2, 2, blend));
  // The rectangles are valid from here on, so each refusal has one cause: the operation, the
  // raster code, the null source context.
  blend.BlendOp = 1;
  EXPECT_FALSE(AlphaBlend(destination.Context(), 0, 0, 2, 2, source.Context(), 0, 0, 2, 2, blend));
  EXPECT_FALSE(BitBlt(destination.Context(), 0, 0, 2, 2, source.Context(), 0, 0, 0x00EE0086));
  EXPECT_FALSE(BitBlt(destination.Context(), 0, 0, 2, 2, HDC(), 0, 0, SRCCOPY));
}

TEST(BlendTest, BitBltCopiesOnlyWhatTheSourceHas) {
  const Canvas source(2, 2);
  const Canvas destination(2, 2);
  source.Fill({1, 2, 3, 4});
  destination.Fill({9, 9, 9, 9});
  // Half of the requested rectangle lies left of the source; only the right column is copied.
  ASSERT_TRUE(BitBlt(destination.Context(), 0, 0, 2, 2, source.Context(), -1, 0, SRCCOPY));
  // Destination x takes source x - 1: column 0 maps to -1 and keeps its old value, column 1 maps
  // to source column 0.
  EXPECT_EQ(destination.Read(0, 0), (Bgra{9, 9, 9, 9}));
  EXPECT_EQ(destination.Read(1, 0), (Bgra{1, 2, 3, 4}));
  EXPECT_EQ(destination.Read(1, 1), (Bgra{1, 2, 3, 4}));
}

}  // namespace
}  // namespace platform
