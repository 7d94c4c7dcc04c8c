/*
 * Shows a modal prompt as a window over the screen and turns taps into button indexes. Open builds
 * the card, and Create dims a copy of the screen, makes the window, lays out the parts and paints
 * them. Lay fixes the rectangles once; Draw and the tap test both read them, so what is seen and
 * what is hit agree. The window finds its card through a pointer in its user data, which is set on
 * WM_CREATE and cleared before the window is destroyed.
 */
#include "simulator/prompt_card.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/control.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text.h"
#include "platform/windowing/message_ids.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/paint.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_class.h"
#include "platform/windowing/window_data.h"
#include "platform/windowing/window_position.h"
#include "simulator/bar_painting.h"
#include "simulator/window_search.h"

namespace simulator {
namespace {

using platform::HWND;
using platform::LONG;
using platform::RECT;

constexpr platform::COLORREF kCardColor = platform::RGB(0x1C, 0x22, 0x2E);
constexpr platform::COLORREF kCardEdgeColor = platform::RGB(0x34, 0x3E, 0x4E);
constexpr platform::COLORREF kTitleColor = platform::RGB(0xF2, 0xF4, 0xF8);
constexpr platform::COLORREF kTextColor = platform::RGB(0xC6, 0xCE, 0xDA);
constexpr platform::COLORREF kButtonColor = platform::RGB(0x2C, 0x35, 0x44);
constexpr platform::COLORREF kButtonTextColor = platform::RGB(0xE8, 0xEC, 0xF2);
constexpr platform::COLORREF kSelectedTextColor = platform::RGB(0x0C, 0x12, 0x1C);

// Sizes at 96 pixels per inch; they grow with the density.
constexpr int kOuterMargin = 14;
constexpr int kPadding = 12;
constexpr int kEdge = 1;
constexpr int kTitleHeight = 15;
constexpr int kTextHeight = 13;
constexpr int kGap = 8;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 8;

// What is left of each colour channel of the screen under the card.
constexpr std::uint32_t kBackdropKeep = 80;
constexpr std::uint32_t kChannelMax = 255;
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr platform::UINT kPixelBits = 32;

constexpr platform::UINT kSingleLine =
    platform::DT_SINGLELINE | platform::DT_VCENTER | platform::DT_NOPREFIX | platform::DT_END_ELLIPSIS;

// Multiplies before dividing, to lose less; the rest is cut off. A padding of 12 at 131 dpi gives
// 1572 / 96 = 16.
int Scaled(int value, int dpi) {
  return value * dpi / kBaseDpi;
}

// A font selected into a context for one scope.
class ScopedFont {
 public:
  ScopedFont(platform::HDC context, int pixels, LONG weight) : context_(context) {
    platform::LOGFONT description;
    // A negative height asks for the character height, without the internal leading that a
    // positive cell height would include.
    description.lfHeight = -pixels;
    description.lfWeight = weight;
    font_ = platform::CreateFontIndirect(description);
    previous_ = platform::SelectObject(context_, font_);
  }
  ~ScopedFont() {
    // The old font goes back first, since a font still selected into a context must not be
    // deleted.
    platform::SelectObject(context_, previous_);
    platform::DeleteObject(font_);
  }
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;

 private:
  platform::HDC context_;
  platform::HFONT font_;
  platform::HFONT previous_;
};

// `area` is a copy because DrawText takes a pointer to it and may change it. The transparent mode
// keeps the text's background from covering the fill beneath.
void DrawTextIn(platform::HDC context, std::u16string_view text, RECT area, platform::UINT format,
                platform::COLORREF color) {
  platform::SetTextColor(context, color);
  platform::SetBkMode(context, platform::TRANSPARENT);
  platform::DrawText(context, text, &area, format);
}

// The screen's pixels under `area`, each channel scaled down, as a bitmap of the area's size.
platform::HBITMAP DimmedScreen(const RECT& area) {
  const platform::ScreenSnapshot screen = platform::ReadScreen();
  const LONG width = platform::RectWidth(area);
  const LONG height = platform::RectHeight(area);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (LONG y = 0; y < height; ++y) {
    for (LONG x = 0; x < width; ++x) {
      const LONG sx = area.left + x;
      const LONG sy = area.top + y;
      std::uint32_t pixel = 0;
      // Places past the right or bottom of the screen stay 0 and come out black. The left and top
      // are not tested, so `area` must not start at a negative coordinate.
      if (sx < screen.width && sy < screen.height) {
        pixel = screen.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(screen.width) +
                              static_cast<std::size_t>(sx)];
      }
      std::uint32_t dimmed = kOpaque;
      // Scales the three low bytes one by one: 255 becomes 80, and 128 becomes 10240 / 255 = 40.
      // The top byte is not taken from the screen but from kOpaque.
      for (const int shift : {0, 8, 16}) {
        dimmed |= (((pixel >> shift) & kChannelMax) * kBackdropKeep / kChannelMax) << shift;
      }
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = dimmed;
    }
  }
  return platform::CreateBitmap(static_cast<int>(width), static_cast<int>(height), 1, kPixelBits, pixels.data());
}

// CreateWindowEx's last argument arrives in WM_CREATE and is kept in the user data. Messages that
// come before that, or after the destructor has cleared it, give null, and Proc passes them to the
// default handler.
PromptCard* CardOf(HWND window, platform::UINT message, platform::LPARAM lparam) {
  if (message == platform::WM_CREATE) {
    const auto* create = reinterpret_cast<const platform::CREATESTRUCT*>(lparam);
    platform::SetWindowLongPtr(window, platform::GWL_USERDATA,
                               reinterpret_cast<platform::LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<PromptCard*>(platform::GetWindowLongPtr(window, platform::GWL_USERDATA));
}

}  // namespace

std::unique_ptr<PromptCard> PromptCard::Open(const platform::PromptRecord& prompt, const ScreenMode& mode,
                                             std::function<void(std::size_t)> on_tap) {
  // The constructor is private, so make_unique cannot reach it. If Create fails, the unique_ptr
  // runs the destructor, which frees whatever was made up to that point.
  std::unique_ptr<PromptCard> card(new PromptCard(prompt, mode, std::move(on_tap)));
  if (!card->Create()) {
    return nullptr;
  }
  return card;
}

PromptCard::PromptCard(const platform::PromptRecord& prompt, const ScreenMode& mode,
                       std::function<void(std::size_t)> on_tap)
    : prompt_(prompt), mode_(mode), on_tap_(std::move(on_tap)) {}

PromptCard::~PromptCard() {
  if (window_) {
    platform::RECT area;
    // Read while the window still exists; the area is needed after it is gone, to have the windows
    // beneath repaint where the card lay.
    const bool placed = platform::GetWindowRect(window_, &area);
    // Cleared first, so that messages sent during DestroyWindow do not reach an object that is
    // being destroyed.
    platform::SetWindowLongPtr(window_, platform::GWL_USERDATA, 0);
    platform::DestroyWindow(window_);
    if (placed) {
      InvalidateWindowsUnder(area);
    }
  }
  if (backdrop_) {
    platform::DeleteObject(backdrop_);
  }
}

bool PromptCard::Create() {
  // The class is registered once per process and the outcome is kept, so a failed registration
  // makes each later card fail as well.
  static const bool registered = [] {
    platform::WNDCLASS window_class;
    window_class.lpfnWndProc = &PromptCard::Proc;
    window_class.lpszClassName = kPromptCardClass;
    return platform::RegisterClass(window_class) != 0;
  }();
  // Over everything below the top bar, the soft keys included: the prompt is modal.
  const RECT area{0, BarHeight(mode_.dpi), mode_.width, mode_.height};
  // Taken before the window exists, or the snapshot could contain the card itself.
  backdrop_ = DimmedScreen(area);
  if (!registered || !backdrop_) {
    return false;
  }
  // window_ is set only when this call returns, yet messages already arrive during it; the
  // handlers therefore use the handle they are given.
  window_ =
      platform::CreateWindowEx(0, kPromptCardClass, prompt_.title, platform::WS_VISIBLE, static_cast<int>(area.left),
                               static_cast<int>(area.top), static_cast<int>(platform::RectWidth(area)),
                               static_cast<int>(platform::RectHeight(area)), HWND(), platform::HINSTANCE(), this);
  if (!window_) {
    return false;
  }
  const platform::HDC context = platform::GetDC(window_);
  if (!context) {
    return false;
  }
  // Lay needs the context to measure the text and must precede Draw, which reads its rectangles.
  // Drawing here shows the card without waiting for a WM_PAINT.
  Lay(context);
  Draw(context);
  platform::ReleaseDC(window_, context);
  return true;
}

// Works in window coordinates, from the top down. Example at 96 dpi with a window 480 wide and 600
// high: the title takes 15 * 3 / 2 = 22, a text of 26 makes the card 24 + 22 + 16 + 26 + 28 = 116
// high, and its top is (600 - 116) / 2 = 242.
void PromptCard::Lay(platform::HDC context) {
  const int dpi = mode_.dpi;
  const LONG width = mode_.width;
  const LONG height = mode_.height - BarHeight(dpi);
  const LONG margin = Scaled(kOuterMargin, dpi);
  const LONG padding = Scaled(kPadding, dpi);
  const LONG inner_left = margin + padding;
  const LONG inner_right = width - margin - padding;
  const LONG title_height = Scaled(kTitleHeight, dpi) * 3 / 2;
  const LONG button_height = Scaled(kButtonHeight, dpi);
  const LONG gap = Scaled(kGap, dpi);
  // The text wraps; it takes what room the card has left in the window and is cut below that.
  const LONG fixed = 2 * margin + 2 * padding + title_height + 2 * gap + button_height;
  // DT_CALCRECT draws nothing and moves the bottom to fit the wrapped lines. Font size, width and
  // wrapping must match those in Draw, or the measured height would not fit the drawn text.
  RECT measured{inner_left, 0, inner_right, 0};
  {
    const ScopedFont font(context, Scaled(kTextHeight, dpi), platform::FW_NORMAL);
    platform::DrawText(context, prompt_.text, &measured,
                       platform::DT_CALCRECT | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. A window of 600 leaves the text 600 - 118 = 482 at most; one shorter than `fixed`
  // leaves it none.
  const LONG text_height = std::clamp<LONG>(platform::RectHeight(measured), 0, std::max<LONG>(height - fixed, 0));
  const LONG card_height = 2 * padding + title_height + 2 * gap + text_height + button_height;
  // In a window too short for the card, the top margin is kept and the card runs past the bottom.
  const LONG top = std::max<LONG>((height - card_height) / 2, margin);
  card_ = RECT{margin, top, width - margin, top + card_height};
  title_ = RECT{inner_left, top + padding, inner_right, top + padding + title_height};
  text_ = RECT{inner_left, title_.bottom + gap, inner_right, title_.bottom + gap + text_height};
  const LONG buttons_top = text_.bottom + gap;
  const auto count = static_cast<LONG>(prompt_.buttons.size());
  const LONG button_gap = Scaled(kButtonGap, dpi);
  // Equal shares, rounded down: between 26 and 454, three buttons get (428 - 16) / 3 = 137 each
  // and start at 26, 171 and 316, which leaves one pixel over at the right. The test avoids
  // dividing by zero.
  const LONG button_width = count > 0 ? (inner_right - inner_left - (count - 1) * button_gap) / count : 0;
  buttons_.clear();
  for (LONG index = 0; index < count; ++index) {
    const LONG left = inner_left + index * (button_width + button_gap);
    buttons_.push_back(RECT{left, buttons_top, left + button_width, buttons_top + button_height});
  }
}

// Paints from back to front and covers the whole window each time, so nothing of an earlier
// highlight remains.
void PromptCard::Draw(platform::HDC context) const {
  const int dpi = mode_.dpi;
  DrawBitmap(context, RECT{0, 0, mode_.width, mode_.height - BarHeight(dpi)}, backdrop_);
  // At least one pixel, since below the base density the scaled edge would be 0. The card is
  // filled in the edge colour first, and the smaller fill leaves that border showing.
  const LONG edge = std::max(Scaled(kEdge, dpi), 1);
  FillArea(context, card_, kCardEdgeColor);
  FillArea(context, RECT{card_.left + edge, card_.top + edge, card_.right - edge, card_.bottom - edge}, kCardColor);
  {
    const ScopedFont font(context, Scaled(kTitleHeight, dpi), platform::FW_BOLD);
    DrawTextIn(context, prompt_.title, title_, platform::DT_LEFT | kSingleLine, kTitleColor);
  }
  const ScopedFont font(context, Scaled(kTextHeight, dpi), platform::FW_NORMAL);
  DrawTextIn(context, prompt_.text, text_, platform::DT_LEFT | platform::DT_WORDBREAK | platform::DT_NOPREFIX,
             kTextColor);
  // Lay makes one rectangle for each prompt button in the same order, so one index serves both
  // lists.
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    const bool selected = index == selected_;
    FillArea(context, buttons_[index], selected ? kNoticeColor : kButtonColor);
    DrawTextIn(context, prompt_.buttons[index].text, buttons_[index], platform::DT_CENTER | kSingleLine,
               selected ? kSelectedTextColor : kButtonTextColor);
  }
}

void PromptCard::MoveSelection(int step) {
  // Without buttons `last` would be -1, below the lower bound of the clamp.
  if (buttons_.empty()) {
    return;
  }
  const auto last = static_cast<long>(buttons_.size()) - 1;
  // Computed as signed, so a step of -1 from the first button gives -1 and is clamped to 0 instead
  // of wrapping round. With three buttons, a step of 5 from index 1 ends at 2.
  selected_ = static_cast<std::size_t>(std::clamp(static_cast<long>(selected_) + step, 0L, last));
  PaintInFront();
}

void PromptCard::PaintInFront() {
  const platform::HDC context = platform::GetDC(window_);
  if (context) {
    Draw(context);
    platform::ReleaseDC(window_, context);
  }
}

platform::LRESULT PromptCard::Proc(HWND window, platform::UINT message, platform::WPARAM wparam,
                                   platform::LPARAM lparam) {
  PromptCard* card = CardOf(window, message, lparam);
  return card ? card->OnMessage(window, message, wparam, lparam)
              : platform::DefWindowProc(window, message, wparam, lparam);
}

platform::LRESULT PromptCard::OnMessage(HWND window, platform::UINT message, platform::WPARAM wparam,
                                        platform::LPARAM lparam) {
  switch (message) {
    case platform::WM_PAINT: {
      platform::PAINTSTRUCT paint;
      const platform::HDC context = platform::BeginPaint(window, &paint);
      // A paint can arrive before Lay has run, when the rectangles are still empty; Create draws
      // the card itself afterwards. BeginPaint and EndPaint run regardless, as they validate the
      // window and so stop WM_PAINT from coming again.
      if (context && !buttons_.empty()) {
        Draw(context);
      }
      platform::EndPaint(window, &paint);
      return 0;
    }
    case platform::WM_LBUTTONUP: {
      const auto word = static_cast<platform::DWORD>(lparam);
      // The halves are signed: 0xFFFF is -1, a point just outside the window, not 65535.
      const platform::POINT point{static_cast<std::int16_t>(platform::LoWord(word)),
                                  static_cast<std::int16_t>(platform::HiWord(word))};
      for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const RECT& button = buttons_[index];
        // Right and bottom are exclusive, as in any RECT: a button from 26 to 163 takes x up to
        // 162. A tap in the gap between buttons does nothing.
        if (point.x >= button.left && point.x < button.right && point.y >= button.top && point.y < button.bottom) {
          // The release alone counts, wherever the press began. The highlight does not move; the
          // owner gets the index, not the button's id.
          on_tap_(index);
          return 0;
        }
      }
      return 0;
    }
    default:
      return platform::DefWindowProc(window, message, wparam, lparam);
  }
}

}  // namespace simulator
