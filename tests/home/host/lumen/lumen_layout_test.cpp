/*
 * Computes the Lumen skin's layout for given screen sizes and compares the resulting rectangles,
 * offsets and image paths with fixed pixel values. A layout takes in a screen and an image folder
 * through Init, and the tests then read the finished sections either directly or as a byte copy
 * through GetSection. The shared cases run at 240 x 320 and 320 x 240, the two sizes whose page
 * arrows are looked up in a separate table. The closing tests cover refused copies, an unlisted
 * screen and a folder that is too long.
 */
#include "home/host/lumen/lumen_layout.h"

#include <array>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace home {
namespace {

constexpr char16_t kFolder[] = u"\\Windows";
constexpr int kShellBar = 26;

std::u16string Text(const LumenPath& path) {
  return path.data();
}

// EXPECT lets this function go on and return a layout even when Init fails; ASSERT would need a
// void function.
CLumenLayout Made(int width, int height) {
  CLumenLayout layout;
  EXPECT_EQ(layout.Init(LumenScreen{width, height, kShellBar, kShellBar}, kFolder), platform::S_OK);
  return layout;
}

TEST(LumenLayoutTest, PortraitAndLandscapeDifferInFilesBandAndStep) {
  struct Case {
    int width, height;
    std::u16string_view glass;
    int band_top;  // the text panel's top
    int icon_step, panel_height, highlight_x;
  };
  // The panel height is what the two shell bars and the 19 pixel status bar leave: 320 - 26 - 26 -
  // 19 = 249 in portrait and 240 - 26 - 26 - 19 = 169 in landscape. The text band fills the lowest
  // 90 or 72 pixels of it, so it starts at 159 or 97.
  const std::array cases{Case{240, 320, u"\\Windows\\Lumen_framework_glass_p.png", 249 - 90, 50, 249, 2900},
                         Case{320, 240, u"\\Windows\\Lumen_framework_glass_l.png", 169 - 72, 45, 169, 3750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const CLumenLayout layout = Made(c.width, c.height);
    const LumenSections& s = layout.Sections();
    EXPECT_EQ(Text(s.panel.glass_image), c.glass);
    EXPECT_EQ(s.frame.panel_rect, (LumenRect{-4, c.band_top, c.width + 6, c.panel_height - c.band_top}));
    EXPECT_EQ(s.frame.container_rect, (LumenRect{0, 19, c.width, c.panel_height}));
    EXPECT_EQ(s.background.background_rect, (LumenRect{0, 0, c.width, c.panel_height + 19}));
    EXPECT_EQ(s.panel.icon_step, c.icon_step);
    EXPECT_EQ(s.panel.panel_height, c.panel_height);
    EXPECT_EQ(s.panel.highlight_offset_x, c.highlight_x);
    // The right text keeps to the right edge: it starts 95 pixels in and is 90 wide, which leaves
    // a gap of 5.
    EXPECT_EQ(s.status_bar.right_text.rect, (LumenRect{c.width - 95, 0, 90, 19}));
  }
}

TEST(LumenLayoutTest, ClockDigitsFollowTheScreen) {
  struct Case {
    int width, height;
    int left, top, row, row_height, digit_height, digit_width;
    LumenRect alarm;
  };
  // The alarm rectangle ends where the digit row ends: 40 + 135 = 157 + 18 = 175 in portrait and
  // 88 + 119 = 189 + 18 = 207 in landscape.
  for (const Case& c : {Case{240, 320, 40, 31, 135, 33, 33, 22, {157, 31, 18, 16}},
                        Case{320, 240, 88, 23, 119, 28, 28, 18, {189, 23, 18, 12}}}) {
    SCOPED_TRACE(c.width);
    const CLumenLayout layout = Made(c.width, c.height);
    const LumenClockMetrics& m = layout.Sections().clock;
    EXPECT_EQ(m.digit_left, c.left);
    EXPECT_EQ(m.digit_top, c.top);
    EXPECT_EQ(m.digit_row_width, c.row);
    EXPECT_EQ(m.digit_row_height, c.row_height);
    EXPECT_EQ(m.digit_height, c.digit_height);
    EXPECT_EQ(m.digit_width, c.digit_width);
    EXPECT_EQ(m.alarm_rect, c.alarm);
    // The stored path keeps its %d, so a digit has to be filled in before the path names a file.
    EXPECT_EQ(Text(m.digit_image), u"\\Windows\\Lumen_clock_%d_large.png");
  }
}

TEST(LumenLayoutTest, OddWidthRoundsTheTileUp) {
  // A width of 241 becomes 242, which puts the slide starts at 29 - 242 = -213 and 242 + 1 = 243.
  // 240 is even already and stays, giving -211 and 241.
  for (const auto& [width, even] : {std::pair{241, 242}, std::pair{240, 240}}) {
    const CLumenLayout layout = Made(width, 320);
    const LumenPageMetrics& m = layout.Sections().page_tile;
    EXPECT_EQ(m.tile_size.width, even);
    EXPECT_EQ(m.slide_from_left_x, 29 - even);
    EXPECT_EQ(m.slide_from_right_x, even + 1);
  }
}

TEST(LumenLayoutTest, ClockTileDiffersFromThePageTile) {
  const CLumenLayout layout = Made(240, 320);
  const LumenSections& s = layout.Sections();
  EXPECT_EQ(s.page_tile.title.rect, (LumenRect{30, 20, 140, 20}));
  EXPECT_EQ(s.clock_tile.title.rect.y, 5);
  EXPECT_EQ(s.page_tile.line2.rect, (LumenRect{30, 69, 180, 22}));
  EXPECT_EQ(s.page_tile.text_panel_rect, (LumenRect{26, 144, 216, 105}));
  // Both text panels end at the panel height of 249: 144 + 105 for a page and 159 + 90 for the
  // clock tile, which starts 15 pixels lower.
  EXPECT_EQ(s.clock_tile.text_panel_rect, (LumenRect{26, 159, 216, 90}));
  EXPECT_EQ(s.page_tile.text_panel_frame_image, FrameLayer::kTextPanel);
  EXPECT_EQ(s.clock_tile.text_panel_frame_image, FrameLayer::kTextPanelNoIndicators);
  EXPECT_EQ(s.clock.clock_rect, (LumenRect{0, 0, 216, 105}));
}

// The texts lie on the text panel, right of the flat part of the icon column and the glass beside it, and
// the title ends before the page arrows.
TEST(LumenLayoutTest, TextsClearTheIconColumnAndTheArrows) {
  constexpr int kGlassMargin = 7;  // how far the glass reaches right of the icons
  for (const auto& [width, height] : {std::pair{240, 320}, std::pair{320, 240}}) {
    SCOPED_TRACE(width);
    const CLumenLayout layout = Made(width, height);
    const LumenSections& s = layout.Sections();
    const int glass_edge = s.panel.flat_icon_x + s.panel.icon_height + kGlassMargin;
    const LumenPageMetrics& page = s.page_tile;
    const std::array texts{std::pair{"title", page.title.rect}, std::pair{"line 1", page.line1.rect},
                           std::pair{"line 2", page.line2.rect}, std::pair{"line 2 icon", page.line2_icon_rect},
                           std::pair{"Wi-Fi", s.clock.wifi_text.rect}};
    for (const auto& [name, rect] : texts) {
      // The text rectangles are relative to the text panel, so its x is added before the
      // comparison with the glass edge.
      EXPECT_GT(page.text_panel_rect.x + rect.x, glass_edge) << name;
    }
    const LumenScreenEntry* entry = FindLumenScreenEntry(width, height);
    ASSERT_NE(entry, nullptr);
    // In portrait the title's right edge is 26 + 30 + 140 = 196.
    EXPECT_LE(page.text_panel_rect.x + page.title.rect.x + page.title.rect.width, entry->left.rect.x);
  }
}

TEST(LumenLayoutTest, SectionsCopyWholeOrNotAtAll) {
  const CLumenLayout layout = Made(240, 320);
  LumenFrameSection frame;
  EXPECT_EQ(layout.GetSection(LayoutSection::kFrame, sizeof frame, &frame), platform::S_OK);
  EXPECT_EQ(Text(frame.text_panel_image), u"\\Windows\\Lumen_framework_textpanel_p.png");

  LumenPageMetrics page;
  // The marker shows whether a refused copy wrote anything: with a buffer one byte short, the -1
  // must survive.
  page.tile_size.width = -1;
  EXPECT_EQ(layout.GetSection(LayoutSection::kPageTile, sizeof page - 1, &page),
            platform::STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(page.tile_size.width, -1);
  EXPECT_EQ(layout.GetSection(LayoutSection::kPageTile, sizeof page, nullptr), platform::E_INVALIDARG);
  // Size and buffer are valid here, so the section number alone causes the refusal.
  EXPECT_EQ(layout.GetSection(static_cast<LayoutSection>(10), sizeof page, &page), platform::E_INVALIDARG);
}

TEST(LumenLayoutTest, OnlyTwoScreensHaveIndicators) {
  const LumenScreenEntry* portrait = FindLumenScreenEntry(240, 320);
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->right.rect, (LumenRect{217, 130, 24, 52}));
  ASSERT_NE(FindLumenScreenEntry(320, 240), nullptr);
  EXPECT_EQ(FindLumenScreenEntry(480, 640), nullptr);
}

TEST(LumenLayoutTest, AnOverlongFolderLeavesTheLayoutUninitialised) {
  CLumenLayout layout;
  // The folder alone is already MAX_PATH characters long before a file name is added, and Init
  // must pass the resulting error on.
  const std::u16string folder(platform::MAX_PATH, u'a');
  EXPECT_EQ(layout.Init(LumenScreen{240, 320, kShellBar, kShellBar}, folder), platform::STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_FALSE(layout.IsInitialized());
}

}  // namespace
}  // namespace home
