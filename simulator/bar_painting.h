#pragma once

// Drawing the shell's bars: plain fills, copies of the backgrounds the home screen hands over, and
// labels in the platform's text.

#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/graphics/color.h"

namespace simulator {

constexpr platform::COLORREF kBarColor = platform::RGB(0x10, 0x14, 0x1C);
constexpr platform::COLORREF kBarTextColor = platform::RGB(0xE8, 0xEC, 0xF2);
constexpr platform::COLORREF kNoticeColor = platform::RGB(0x5A, 0xB4, 0xFF);
// The bars' text is this tall at 96 pixels per inch.
constexpr int kBarTextHeightAtBaseDpi = 13;
constexpr int kBarTextMarginAtBaseDpi = 6;

// Fills `area` of `context` with one opaque colour.
bool FillArea(platform::HDC context, const platform::RECT& area, platform::COLORREF color);

// A copy of `bitmap` that the shell owns (the sender deletes its own after the message); null for none.
platform::HBITMAP CopyBitmap(platform::HBITMAP bitmap);
// Draws `bitmap` stretched over `area`.
bool DrawBitmap(platform::HDC context, const platform::RECT& area, platform::HBITMAP bitmap);

// Draws one line of text in `area`, vertically centred, with DT_LEFT, DT_CENTER or DT_RIGHT alignment, in
// the bar font for `dpi`, shortened with an ellipsis when it does not fit.
void DrawLabel(platform::HDC context, const platform::RECT& area, std::u16string_view text, platform::UINT alignment,
               platform::COLORREF color, int dpi);

}  // namespace simulator
