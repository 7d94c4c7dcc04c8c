#include "home/host/lumen/lumen_layout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/base/bounded_string.h"
#include "platform/files/special_folder.h"
#include "platform/graphics/screen.h"
#include "platform/shell/shell_metrics.h"

namespace home {
namespace {

// The values that differ between portrait and landscape.
struct OrientationValues {
  std::u16string_view suffix;
  int text_band;  // height of the text band at the bottom
  int icon_step;
  int highlight_offset_x;
  int highlight_offset_y;
  int title_x;
  int line_x;
  int line1_drop;  // line 1's top below the title's
  int line1_height;
  int line2_gap;  // line 2's top below line 1's
  int digit_row_width;
  int digit_top;
  int digit_height;
  int digit_width;
  int alarm_height;
  int text_x;  // operator and Wi-Fi texts of the clock
  int text_top;
  int text_height;
  int date_inset;
  int am_pm_top;
  int wifi_top;
};

constexpr OrientationValues kPortrait{u"_p", 90, 50, 2900, 3700, 15, 25, 22, 25, 27, 135,
                                      31,    33, 22, 16,   10,   5,  25, 20, 47, 68};
constexpr OrientationValues kLandscape{u"_l", 72, 45, 3750, 5000, 20, 30, 20, 23, 23, 119,
                                       23,    28, 18, 12,   20,   2,  20, 40, 35, 49};

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kOpaque = 99;
constexpr int kTransparent = 0;
constexpr int kIconSize = 55;
constexpr int kGlowExtra = 15;  // the glow and the page panel reach this far above the text band
constexpr int kPanelOverhang = 4;
constexpr int kPanelOverhangWidth = 6;
constexpr int kTextPanelLeft = 26;
constexpr int kTextPanelInset = 24;
constexpr int kTitleTop = 20;
constexpr int kClockTitleTop = 5;
constexpr int kTitleInset = 85;
constexpr int kTitleHeight = 20;
constexpr int kLineInset = 55;
constexpr int kLine2Height = 22;
constexpr int kLine1BackgroundHeight = 70;
// The texts on the text panel start this far into it, clear of the icon column and the glass edge
// beside it (the x the landscape lines have); a text placed further left keeps its right edge.
constexpr int kClearOfColumnX = 30;
constexpr int kStatusLeftX = 5;
constexpr int kStatusLeftInset = 103;
constexpr int kStatusRightInset = 95;
constexpr int kStatusRightWidth = 90;
constexpr int kDateGap = 5;
constexpr int kOperatorExtra = 35;
constexpr int kWifiInset = 35;
constexpr int kAmPmWidth = 50;
constexpr int kAmPmHeight = 18;
constexpr int kAlarmWidth = 18;
constexpr int kSeparatorHeight = 15;
constexpr int kSeparatorWidth = 4;
constexpr int kDigitGap = 5;
constexpr int kDigitFadeStart = 80;
constexpr int kDigitFadeTiming = 100;

constexpr std::uint32_t kTextSingleLine = 0x20;
constexpr std::uint32_t kTextRightAligned = 0x02;
constexpr std::uint32_t kTextVerticallyCentred = 0x04;
constexpr std::uint32_t kTextBottomAligned = 0x08;
constexpr std::uint32_t kTextPassedOn = 0x1000;

// The geometry every section derives from.
struct Frame {
  const OrientationValues& o;
  int w;   // screen width
  int wh;  // height between the shell's bars
  int h;   // height below the status bar
  int we;  // width rounded up to even
};

LumenRect ClearOfColumn(LumenRect rect) {
  const int right = rect.x + rect.width;
  rect.x = std::max(rect.x, kClearOfColumnX);
  rect.width = right - rect.x;
  return rect;
}

class PathBuilder {
 public:
  explicit PathBuilder(std::u16string_view folder) : folder_(folder) {}
  platform::HRESULT Build(std::u16string_view name, std::u16string_view suffix, LumenPath* path) const {
    RETURN_IF_FAILED(platform::StringCchCopy(*path, folder_));
    RETURN_IF_FAILED(platform::StringCchCat(*path, name));
    RETURN_IF_FAILED(platform::StringCchCat(*path, suffix));
    return platform::StringCchCat(*path, suffix.empty() ? u"" : u".png");
  }

 private:
  std::u16string_view folder_;
};

platform::HRESULT FillFrame(const Frame& f, const PathBuilder& paths, LumenFrameSection* s) {
  s->container_rect = {0, kLumenStatusBarHeight, f.w, f.h};
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_framework_TextGlow", f.o.suffix, &s->text_glow_image));
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_framework_textpanel", f.o.suffix, &s->text_panel_image));
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_framework_textpanel_NoNPI", f.o.suffix, &s->text_panel_no_indicators_image));
  const int band = f.o.text_band;
  s->glow_rect = {-kPanelOverhang, f.h - band - kGlowExtra, f.w + kPanelOverhangWidth, band + kGlowExtra};
  s->panel_rect = {-kPanelOverhang, f.h - band, f.w + kPanelOverhangWidth, band};
  return platform::S_OK;
}

platform::HRESULT FillPanel(const Frame& f, const PathBuilder& paths, LumenPanelSection* s) {
  s->panel_rect = {0, kLumenStatusBarHeight, f.w, f.h};
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_framework_glass", f.o.suffix, &s->glass_image));
  s->icon_grow_factor = 1.4;
  s->icon_start_factor = 0.7;
  s->grown_offset_factor = 0.4;
  s->start_offset_factor = 0.3;
  s->pulse_low_opacity = 50;
  s->pulse_high_opacity = 100;
  s->pulse_stroke_duration = 1000;
  s->continued_switch_duration = 20;
  s->switch_duration = 200;
  s->icon_step = f.o.icon_step;
  s->icon_height = kIconSize;
  s->curve_end = 130;
  s->flat_icon_x = -8;
  s->panel_height = f.h;
  s->highlight_offset_x = f.o.highlight_offset_x;
  s->highlight_offset_y = f.o.highlight_offset_y;
  return platform::S_OK;
}

LumenPageMetrics PageMetrics(const Frame& f, bool clock) {
  const OrientationValues& o = f.o;
  const int band = f.o.text_band;
  const int title_top = clock ? kClockTitleTop : kTitleTop;
  const int y1 = title_top + o.line1_drop;
  const int y2 = y1 + o.line2_gap;
  LumenPageMetrics m;
  m.tile_size = {f.we, f.h};
  m.title = {kWhite, FrameFont::kTitle, ClearOfColumn({o.title_x, title_top, f.w - kTitleInset, kTitleHeight}),
             kTransparent, kTextSingleLine};
  m.line1 = {kWhite, FrameFont::kTextLine1, ClearOfColumn({o.line_x, y1, f.w - kLineInset, o.line1_height}),
             kTransparent, kTextPassedOn | kTextSingleLine | kTextVerticallyCentred};
  m.line2 = {kWhite, FrameFont::kTextLine2, ClearOfColumn({o.line_x, y2, f.w - kLineInset, kLine2Height}), kTransparent,
             kTextPassedOn | kTextSingleLine | kTextVerticallyCentred};
  m.line1_background_opacity = kOpaque;
  m.line1_background_rect = {0, title_top, f.w - kLineInset, kLine1BackgroundHeight};
  m.container_opacity = kTransparent;
  m.container_rect = {0, 0, f.we, f.h};
  m.picture_rect = {0, 0, f.we, f.h};
  m.picture_left_margin = 32;
  m.picture_right_margin = 3;
  m.text_fade_out_end_opacity = kTransparent;
  m.text_fade_in_start_opacity = kOpaque;
  m.text_panel_rect =
      clock ? LumenRect{kTextPanelLeft, f.h - band, f.w - kTextPanelInset, band}
            : LumenRect{kTextPanelLeft, f.h - band - kGlowExtra, f.w - kTextPanelInset, band + kGlowExtra};
  m.text_panel_frame_image = clock ? FrameLayer::kTextPanelNoIndicators : FrameLayer::kTextPanel;
  m.line2_icon_rect = {m.line2.rect.x, y2, kLine2Height, kLine2Height};
  m.line2_icon_gap = 5;
  m.slide_from_left_x = 29 - f.we;
  m.slide_from_right_x = f.we + 1;
  m.picture_slide_duration = 500;
  m.picture_fade_out_duration = 500;
  m.text_hold_time = 1000;
  m.text_fade_out_duration = 250;
  m.text_fade_in_duration = 250;
  m.reserved_duration = 500;
  return m;
}

LumenText ClockText(LumenRect rect, int opacity, std::uint32_t flags) {
  return {kWhite, FrameFont::kTitle, rect, opacity, flags};
}

platform::HRESULT FillClock(const Frame& f, const PathBuilder& paths, const LumenPageMetrics& page,
                            LumenClockMetrics* m) {
  const OrientationValues& o = f.o;
  const int row = o.digit_row_width;
  const int centre = (f.w - kTextPanelInset) / 2;
  const int date_width = centre - o.date_inset;
  m->background_rect = {0, 0, f.w, f.wh};
  m->clock_rect = {0, 0, f.w - kTextPanelInset, page.text_panel_rect.height};
  m->digit_left = (f.w - kTextPanelInset - row) / 2;
  m->digit_top = o.digit_top;
  m->digit_row_width = row;
  m->digit_row_height = o.digit_height;
  m->digit_height = o.digit_height;
  m->digit_width = o.digit_width;
  m->separator_height = kSeparatorHeight;
  m->separator_width = kSeparatorWidth;
  m->digit_gap = kDigitGap;
  const int right_x = m->digit_left + row - kAlarmWidth;
  m->alarm_rect = {right_x, o.digit_top, kAlarmWidth, o.alarm_height};
  m->operator_text = ClockText({o.text_x, o.text_top, date_width + kOperatorExtra, o.text_height}, kOpaque,
                               kTextPassedOn | kTextSingleLine);
  m->date_text = ClockText({centre + kDateGap, o.text_top, date_width, o.text_height}, kOpaque, kTextRightAligned);
  m->day_of_week_text = ClockText({}, kTransparent, 0);
  m->am_pm_text = ClockText({right_x, o.am_pm_top, kAmPmWidth, kAmPmHeight}, kTransparent, kTextBottomAligned);
  m->wifi_text = ClockText(ClearOfColumn({o.text_x, o.wifi_top, f.w - kWifiInset, kTitleHeight}), kOpaque,
                           kTextPassedOn | kTextSingleLine);
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_clock_%d_large.png", {}, &m->digit_image));
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_clock_0_faded.png", {}, &m->blank_digit_image));
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_clock_HHMMSeparator.png", {}, &m->separator_image));
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_clock_alarm.png", {}, &m->alarm_image));
  m->digit_fade_start = kDigitFadeStart;
  m->slide_from_left_x = page.slide_from_left_x;
  m->slide_from_right_x = page.slide_from_right_x;
  m->digit_fade_timing = kDigitFadeTiming;
  m->picture_slide_duration = page.picture_slide_duration;
  m->picture_fade_out_duration = page.picture_fade_out_duration;
  m->text_fade_in_duration = page.text_fade_in_duration;
  return platform::S_OK;
}

LumenStatusBarSection StatusBar(const Frame& f) {
  LumenStatusBarSection s;
  s.bar_rect = {0, 0, f.w, kLumenStatusBarHeight};
  s.bar_opacity = kTransparent;
  s.left_text = {kWhite,
                 FrameFont::kTitle,
                 {kStatusLeftX, 0, f.w - kStatusLeftInset, kLumenStatusBarHeight},
                 kOpaque,
                 kTextPassedOn | kTextSingleLine};
  s.right_text = {kWhite,
                  FrameFont::kTitle,
                  {f.w - kStatusRightInset, 0, kStatusRightWidth, kLumenStatusBarHeight},
                  kOpaque,
                  kTextSingleLine | kTextRightAligned};
  return s;
}

constexpr std::array<const char16_t*, kIndicatorStateCount> kLeftIndicatorImages{
    nullptr, u"\\windows\\Lumen_NPI_left_more.png", u"\\windows\\Lumen_NPI_left_new.png", nullptr};
constexpr std::array<const char16_t*, kIndicatorStateCount> kRightIndicatorImages{
    nullptr, u"\\windows\\Lumen_NPI_right_more.png", u"\\windows\\Lumen_NPI_right_new.png", nullptr};

constexpr std::array kScreenEntries{
    LumenScreenEntry{320, 240, {{290, 68, 24, 52}, kLeftIndicatorImages}, {{297, 68, 24, 52}, kRightIndicatorImages}},
    LumenScreenEntry{240, 320, {{210, 130, 24, 52}, kLeftIndicatorImages}, {{217, 130, 24, 52}, kRightIndicatorImages}},
};

template <typename Section>
platform::HRESULT CopySection(const Section& section, std::size_t size, void* buffer) {
  if (size < sizeof(Section)) {
    return platform::STRSAFE_E_INSUFFICIENT_BUFFER;
  }
  *static_cast<Section*>(buffer) = section;
  return platform::S_OK;
}

platform::DWORD ShellBar(platform::DWORD metric) {
  platform::DWORD value = 0;
  // A shell that has not reported its bars yet has none.
  platform::SHGetShellMetric(metric, sizeof value, 0, &value);
  return value;
}

}  // namespace

platform::HRESULT FillLumenSections(const LumenScreen& screen, std::u16string_view windows_folder,
                                    LumenSections* sections) {
  LumenSections s;
  s.portrait = screen.width <= screen.height;
  const int wh = screen.height - screen.bottom_bar - screen.top_bar;
  const Frame f{s.portrait ? kPortrait : kLandscape, screen.width, wh, wh - kLumenStatusBarHeight,
                screen.width + screen.width % 2};
  const PathBuilder paths(windows_folder);
  s.background.background_rect = {0, 0, f.w, f.wh};
  RETURN_IF_FAILED(paths.Build(u"\\Lumen_framework_Background", f.o.suffix, &s.background.background_image));
  RETURN_IF_FAILED(FillFrame(f, paths, &s.frame));
  RETURN_IF_FAILED(FillPanel(f, paths, &s.panel));
  s.icon_tile = {{0, 0, kIconSize, kIconSize}, kOpaque};
  s.page_tile = PageMetrics(f, false);
  s.clock_tile = PageMetrics(f, true);
  RETURN_IF_FAILED(FillClock(f, paths, s.page_tile, &s.clock));
  s.status_bar = StatusBar(f);
  s.highlight = s.icon_tile;
  *sections = s;
  return platform::S_OK;
}

const LumenScreenEntry* FindLumenScreenEntry(int width, int height) {
  for (const LumenScreenEntry& entry : kScreenEntries) {
    if (entry.width == width && entry.height == height) {
      return &entry;
    }
  }
  return nullptr;
}

platform::HRESULT CLumenLayout::Init(int screen_width, int screen_height) {
  const std::optional<std::u16string> folder = platform::SHGetSpecialFolderPath(platform::CSIDL_WINDOWS, false);
  if (!folder) {
    return platform::E_FAIL;
  }
  return Init(
      LumenScreen{screen_width, screen_height, static_cast<int>(ShellBar(platform::SHELL_METRIC_BOTTOM_BAR_HEIGHT)),
                  static_cast<int>(ShellBar(platform::SHELL_METRIC_TOP_BAR_HEIGHT))},
      *folder);
}

platform::HRESULT CLumenLayout::Init(const LumenScreen& screen, std::u16string_view windows_folder) {
  if (initialized_) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(FillLumenSections(screen, windows_folder, &sections_));
  initialized_ = true;
  return platform::S_OK;
}

platform::HRESULT CLumenLayout::GetSection(LayoutSection section, std::size_t size, void* buffer) const {
  if (buffer == nullptr) {
    return platform::E_INVALIDARG;
  }
  switch (section) {
    case LayoutSection::kBackground:
      return CopySection(sections_.background, size, buffer);
    case LayoutSection::kSelectionPanel:
      return CopySection(sections_.panel, size, buffer);
    case LayoutSection::kIconTile:
      return CopySection(sections_.icon_tile, size, buffer);
    case LayoutSection::kFrame:
      return CopySection(sections_.frame, size, buffer);
    case LayoutSection::kClock:
      return CopySection(sections_.clock, size, buffer);
    case LayoutSection::kPageTile:
      return CopySection(sections_.page_tile, size, buffer);
    case LayoutSection::kClockTile:
      return CopySection(sections_.clock_tile, size, buffer);
    case LayoutSection::kStatusBar:
      return CopySection(sections_.status_bar, size, buffer);
    case LayoutSection::kSelectionHighlight:
      return CopySection(sections_.highlight, size, buffer);
    case LayoutSection::kScreenSize: {
      const LumenScreenEntry* entry = FindLumenScreenEntry(platform::GetSystemMetrics(platform::SM_CXSCREEN),
                                                           platform::GetSystemMetrics(platform::SM_CYSCREEN));
      if (entry == nullptr) {
        return platform::E_FAIL;
      }
      *static_cast<const LumenScreenEntry**>(buffer) = entry;
      return platform::S_OK;
    }
  }
  return platform::E_INVALIDARG;
}

}  // namespace home
