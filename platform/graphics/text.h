#pragma once

// Measuring and drawing text with the font selected into a device context. Text is shaped (ligatures,
// marks, right-to-left runs in their order) in a left-to-right paragraph. Calls on a dead context fail
// with the last error set. Texts longer than kMaxLayoutCharacters are taken only that far.

#include <span>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace platform {

// The width and line height of the text on one line.
bool GetTextExtentPoint32(HDC context, std::u16string_view text, SIZE* size);

// As GetTextExtentPoint32, and how many UTF-16 units from the front fit in `max_extent` pixels (`fit`,
// may be null) and the extent of each prefix (`partial_extents`: element i is the width of the first
// i + 1 units; may be empty, else at least as long as the text). A negative `max_extent` fits nothing.
bool GetTextExtentExPoint(HDC context, std::u16string_view text, int max_extent, int* fit,
                          std::span<int> partial_extents, SIZE* size);

// DrawText formats.
constexpr UINT DT_TOP = 0x0;
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
// With DT_SINGLELINE only, as on the platform.
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_BOTTOM = 0x8;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOCLIP = 0x100;
// Measure only: widen or narrow the rectangle to the text and draw nothing.
constexpr UINT DT_CALCRECT = 0x400;
// Without it "&x" underlines x and "&&" shows one "&".
constexpr UINT DT_NOPREFIX = 0x800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

// Draws the text in `rect` with the context's font, text colour and background (an opaque background
// fills the text's box). Lines break only at line breaks unless DT_WORDBREAK; text is clipped to the
// rectangle unless DT_NOCLIP. Returns the height of the text, 0 on failure.
int DrawText(HDC context, std::u16string_view text, RECT* rect, UINT format);

// The text itself when it fits in `max_width` pixels, else as many characters from the front as fit
// with an ellipsis ("…") after them; empty when not even the ellipsis fits. False on failure.
bool ShortenTextToFit(HDC context, std::u16string_view text, int max_width, std::u16string* fitted);

}  // namespace platform
