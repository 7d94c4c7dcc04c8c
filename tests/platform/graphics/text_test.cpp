/*
 * Checks measuring, shortening and drawing of text on a memory context whose pixels can be read
 * directly. The fixture sets up a bitmap and a font for each test; UseFont switches fonts, Extent
 * measures and Snapshot copies the pixels. The measuring tests mainly compare one extent with
 * another rather than with fixed widths, so they depend little on exact glyph sizes. The last test
 * compares the whole picture with a stored one instead.
 */
#include "platform/graphics/text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "tests/platform/graphics/reference_picture.h"

namespace platform {
namespace {

// The face must fit into lfFaceName, because the copy does not check the length.
LOGFONT Describe(std::u16string_view face, LONG height, LONG weight = FW_NORMAL) {
  LOGFONT description;
  description.lfHeight = height;
  description.lfWeight = weight;
  std::copy(face.begin(), face.end(), description.lfFaceName.begin());
  return description;
}

// A memory context over a 32-bit section, with a font chosen per test.
class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    BITMAPINFO info;
    info.bmiHeader = BITMAPINFOHEADER{40, kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap_ = CreateDIBSection(HDC(), info, DIB_RGB_COLORS, &bits_, HANDLE(), 0);
    context_ = CreateCompatibleDC(HDC());
    SelectObject(context_, bitmap_);
    UseFont(Describe(u"DejaVu Sans", -16));
  }
  void TearDown() override {
    DeleteDC(context_);
    DeleteObject(bitmap_);
    for (const HFONT font : fonts_) {
      DeleteObject(font);
    }
  }
  void UseFont(const LOGFONT& description) {
    const HFONT font = CreateFontIndirect(description);
    ASSERT_TRUE(font);
    // Kept until TearDown, because the context goes on using the font after this returns.
    fonts_.push_back(font);
    SelectObject(context_, font);
  }
  SIZE Extent(std::u16string_view text) const {
    SIZE size;
    EXPECT_TRUE(GetTextExtentPoint32(context_, text, &size));
    return size;
  }
  Picture Snapshot() const {
    Picture picture{kWidth, kHeight, {}};
    const auto* first = static_cast<const std::uint32_t*>(bits_);
    // PixelIndex(0, 64, 160) is 10240, one past the last pixel and so the number of pixels.
    picture.pixels.assign(first, first + PixelIndex(0, kHeight, kWidth));
    for (auto& pixel : picture.pixels) {
      // Alpha is forced to opaque so that only colours count, whatever the drawing calls left in
      // that byte.
      pixel |= 0xFF000000u;
    }
    return picture;
  }

  static constexpr LONG kWidth = 160;
  static constexpr LONG kHeight = 64;
  HDC context_;
  HBITMAP bitmap_;
  void* bits_ = nullptr;
  std::vector<HFONT> fonts_;
};

TEST_F(TextTest, ExtentsGrowWithTheText) {
  const std::u16string text = u"Atrium home";
  // Entry i receives the width of the first i + 1 characters, so the last one equals the whole
  // width.
  std::vector<int> partial(text.size());
  SIZE whole;
  int fit = 0;
  ASSERT_TRUE(GetTextExtentExPoint(context_, text, 1000, &fit, partial, &whole));
  EXPECT_EQ(fit, static_cast<int>(text.size()));
  EXPECT_TRUE(std::is_sorted(partial.begin(), partial.end()));
  EXPECT_GT(partial.front(), 0);
  EXPECT_EQ(partial.back(), whole.cx);
  // Exactly the width of the first four characters fits four of them.
  ASSERT_TRUE(GetTextExtentExPoint(context_, text, partial[3], &fit, {}, nullptr));
  EXPECT_EQ(fit, 4);
  ASSERT_TRUE(GetTextExtentExPoint(context_, text, partial[3] - 1, &fit, {}, nullptr));
  EXPECT_EQ(fit, 3);
  ASSERT_TRUE(GetTextExtentExPoint(context_, text, -1, &fit, {}, nullptr));
  EXPECT_EQ(fit, 0);
  EXPECT_EQ(Extent(u"").cx, 0);
}

TEST_F(TextTest, NegativeHeightIsTheCharacterPositiveTheCell) {
  UseFont(Describe(u"DejaVu Sans", 20));
  const SIZE cell = Extent(u"Hg");
  // A positive height covers the whole cell, ascent and descent together; a negative one sets the
  // em size, so its cell comes out taller than 20.
  EXPECT_NEAR(cell.cy, 20, 1);
  UseFont(Describe(u"DejaVu Sans", -20));
  const SIZE character = Extent(u"Hg");
  EXPECT_GT(character.cy, 21);
  EXPECT_GT(character.cx, cell.cx);
}

TEST_F(TextTest, UnknownFacesFallBackToTheDefault) {
  UseFont(Describe(u"No Such Face", -16));
  const SIZE fallback = Extent(u"iiii mmmm");
  UseFont(Describe(u"dejavu sans", -16));
  // Equal extents show two things at once: the default is this face, and face names match
  // regardless of case.
  EXPECT_EQ(Extent(u"iiii mmmm"), fallback);
  UseFont(Describe(u"DejaVu Sans Mono", -16));
  EXPECT_NE(Extent(u"iiii mmmm").cx, fallback.cx);
  UseFont(Describe(u"DejaVu Sans", -16, FW_BOLD));
  EXPECT_GT(Extent(u"iiii mmmm").cx, fallback.cx);
}

TEST_F(TextTest, ShorteningEndsInAnEllipsis) {
  const std::u16string text = u"A title much too long for its place";
  std::u16string fitted;
  ASSERT_TRUE(ShortenTextToFit(context_, text, 1000, &fitted));
  EXPECT_EQ(fitted, text);
  ASSERT_TRUE(ShortenTextToFit(context_, text, 80, &fitted));
  // The checks below need at least one character: back() on an empty string is undefined and
  // size() - 1 would wrap around.
  ASSERT_FALSE(fitted.empty());
  EXPECT_EQ(fitted.back(), u'\u2026');
  EXPECT_EQ(text.substr(0, fitted.size() - 1), fitted.substr(0, fitted.size() - 1));
  EXPECT_LE(Extent(fitted).cx, 80);
  ASSERT_TRUE(ShortenTextToFit(context_, text, 2, &fitted));
  // Two pixels do not even hold the ellipsis; the call still succeeds, with empty text.
  EXPECT_TRUE(fitted.empty());
}

TEST_F(TextTest, CalcRectMeasuresLinesAndPrefixes) {
  RECT one_line{0, 0, 1000, 100};
  const int line_height = DrawText(context_, u"two words", &one_line, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(one_line.right, Extent(u"two words").cx);
  EXPECT_EQ(line_height, RectHeight(one_line));
  // Wide enough for one word but not both, which forces a break; the check below allows one pixel
  // for rounding.
  RECT wrapped{0, 0, Extent(u"words").cx + 2, 100};
  const int wrapped_height = DrawText(context_, u"two words", &wrapped, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_GE(wrapped_height, 2 * line_height - 1);
  RECT prefixed{0, 0, 1000, 100};
  DrawText(context_, u"&File", &prefixed, DT_SINGLELINE | DT_CALCRECT);
  // The ampersand only marks the next character and takes no width, unless DT_NOPREFIX makes it
  // ordinary text.
  EXPECT_EQ(prefixed.right, Extent(u"File").cx);
  RECT kept{0, 0, 1000, 100};
  DrawText(context_, u"&File", &kept, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(kept.right, Extent(u"&File").cx);
}

TEST_F(TextTest, DrawsInsideItsRectangleOnly) {
  SetTextColor(context_, RGB(0xFF, 0xFF, 0xFF));
  SetBkMode(context_, TRANSPARENT);
  // Ten letters of this size need far more than the 30 pixels of the box, so only clipping keeps
  // the rest dark.
  RECT box{10, 10, 40, 30};
  ASSERT_GT(DrawText(context_, u"WWWWWWWWWW", &box, DT_SINGLELINE), 0);
  const Picture picture = Snapshot();
  bool inside = false;
  for (LONG y = 0; y < kHeight; ++y) {
    for (LONG x = 0; x < kWidth; ++x) {
      const bool lit = (picture.pixels[PixelIndex(x, y, kWidth)] & 0xFFFFFFu) != 0;
      const bool in_box = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      EXPECT_FALSE(lit && !in_box) << x << "," << y;
      inside = inside || lit;
    }
  }
  // Without this the test would pass when nothing at all is drawn.
  EXPECT_TRUE(inside);
}

TEST_F(TextTest, ReferencePictureOfTextAndBlending) {
  std::fill_n(static_cast<std::uint32_t*>(bits_), kWidth * kHeight, 0xFF1A2030u);
  // A half-transparent accent square, premultiplied, blended over the left edge.
  BITMAPINFO info;
  info.bmiHeader = BITMAPINFOHEADER{40, 24, -24, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* square_bits = nullptr;
  const HBITMAP square = CreateDIBSection(HDC(), info, DIB_RGB_COLORS, &square_bits, HANDLE(), 0);
  // Alpha is 0x80, green 0x60 and blue 0x80: no colour exceeds alpha, as premultiplied pixels
  // require. Blue over the background gives about 128 + 48 * 127 / 255 = 152.
  std::fill_n(static_cast<std::uint32_t*>(square_bits), 24 * 24, 0x80006080u);
  const HDC source = CreateCompatibleDC(HDC());
  SelectObject(source, square);
  BLENDFUNCTION blend;
  blend.AlphaFormat = AC_SRC_ALPHA;
  ASSERT_TRUE(AlphaBlend(context_, 4, 4, 24, 24, source, 0, 0, 24, 24, blend));
  DeleteDC(source);
  DeleteObject(square);

  SetTextColor(context_, RGB(0xF0, 0xF0, 0xF0));
  SetBkMode(context_, TRANSPARENT);
  RECT title{32, 4, 156, 28};
  DrawText(context_, u"Atrium", &title, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  UseFont(Describe(u"DejaVu Sans", -12));
  RECT line{4, 34, 156, 60};
  // Hebrew letters followed by Latin ones make the line mix directions, and its length calls for
  // the ellipsis.
  DrawText(context_, u"\u05E9\u05DC\u05D5\u05DD and a line that is far too long", &line,
           DT_SINGLELINE | DT_END_ELLIPSIS);
  const std::string problem = CompareWithReference(Snapshot(), "text_and_blend");
  EXPECT_TRUE(problem.empty()) << problem;
}

}  // namespace
}  // namespace platform
