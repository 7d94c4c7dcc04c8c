#pragma once

// The records of the pictorial style's skin geometry, as CLumenLayout computes them from the screen size
// and IHomeFrame::GetLayoutSection copies them out. Plain values: rectangles {x, y, width, height} in
// pixels, colours 0xBBGGRR, opacities in percent, durations in milliseconds, paths the Windows folder
// followed by the file name.

#include <array>
#include <cstdint>

#include "include/home/home_frame.h"
#include "platform/files/device_path.h"

namespace home {

using LumenPath = std::array<char16_t, platform::MAX_PATH>;

struct LumenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const LumenRect&, const LumenRect&) = default;
};

// The opacity, in percent, at which the style shows what it shows in full.
inline constexpr int kLumenFullOpacity = 99;

// A text placed on the skin: colour, font, rectangle, opacity and text-format flags.
struct LumenText {
  std::uint32_t color = 0;
  FrameFont font = FrameFont::kTitle;
  LumenRect rect;
  int opacity = 0;
  std::uint32_t flags = 0;
};

struct LumenBackgroundSection {
  LumenRect background_rect;
  LumenPath background_image{};
};

struct LumenFrameSection {
  LumenRect container_rect;
  LumenPath text_glow_image{};
  LumenPath text_panel_image{};
  LumenPath text_panel_no_indicators_image{};
  LumenRect glow_rect;
  LumenRect panel_rect;
};

struct LumenPanelSection {
  LumenRect panel_rect;
  LumenPath glass_image{};
  double icon_grow_factor = 0;
  double icon_start_factor = 0;
  double grown_offset_factor = 0;
  double start_offset_factor = 0;
  int pulse_low_opacity = 0;
  int pulse_high_opacity = 0;
  int pulse_stroke_duration = 0;
  int continued_switch_duration = 0;
  int switch_duration = 0;
  int icon_step = 0;
  int icon_height = 0;
  int curve_end = 0;
  int flat_icon_x = 0;
  int panel_height = 0;
  // In element-position units, not pixels.
  int highlight_offset_x = 0;
  int highlight_offset_y = 0;
};

struct LumenTileSection {
  LumenRect rect;
  int opacity = 0;
};

struct LumenTileSize {
  int width = 0;
  int height = 0;
};

struct LumenPageMetrics {
  LumenTileSize tile_size;
  LumenText title;
  LumenText line1;
  LumenText line2;
  int line1_background_opacity = 0;
  LumenRect line1_background_rect;
  int container_opacity = 0;
  LumenRect container_rect;
  int picture_opacity = 0;
  int picture_fade_out_end_opacity = 0;
  LumenRect picture_rect;
  int picture_left_margin = 0;
  int picture_right_margin = 0;
  int text_fade_out_end_opacity = 0;
  int text_fade_in_start_opacity = 0;
  LumenRect text_panel_rect;
  FrameLayer text_panel_frame_image = FrameLayer::kTextPanel;
  LumenRect line2_icon_rect;
  int line2_icon_gap = 0;
  int slide_from_left_x = 0;
  int slide_from_right_x = 0;
  int picture_slide_duration = 0;
  int picture_fade_out_duration = 0;
  int text_hold_time = 0;
  int text_fade_out_duration = 0;
  int text_fade_in_duration = 0;
  int reserved_duration = 0;
  bool picture_centring = false;
};

struct LumenClockMetrics {
  int background_opacity = 0;
  int background_fade_opacity = 0;
  LumenRect background_rect;
  int clock_opacity = 0;
  int clock_fade_opacity = 0;
  LumenRect clock_rect;
  int digit_left = 0;
  int digit_top = 0;
  int digit_row_width = 0;
  int digit_row_height = 0;
  int digit_height = 0;
  int digit_width = 0;
  int separator_height = 0;
  int separator_width = 0;
  int digit_gap = 0;
  LumenRect alarm_rect;
  LumenText operator_text;
  LumenText date_text;
  LumenText day_of_week_text;
  LumenText am_pm_text;
  LumenText wifi_text;
  // The digit image's file name holds one "%d" for the digit.
  LumenPath digit_image{};
  LumenPath blank_digit_image{};
  LumenPath separator_image{};
  LumenPath alarm_image{};
  int digit_fade_start = 0;
  int slide_from_left_x = 0;
  int slide_from_right_x = 0;
  int digit_fade_timing = 0;
  int picture_slide_duration = 0;
  int picture_fade_out_duration = 0;
  int text_fade_in_duration = 0;
};

struct LumenStatusBarSection {
  LumenRect bar_rect;
  int bar_opacity = 0;
  LumenText left_text;
  LumenText right_text;
};

// One page indicator of a screen size: its rectangle and an image file for each indicator state (null:
// nothing shown).
inline constexpr int kIndicatorStateCount = 4;
struct LumenIndicator {
  LumenRect rect;
  std::array<const char16_t*, kIndicatorStateCount> images{};
};

// Section kScreenSize hands out a pointer to the entry of the current screen.
struct LumenScreenEntry {
  int width = 0;
  int height = 0;
  LumenIndicator left;
  LumenIndicator right;
};

}  // namespace home
