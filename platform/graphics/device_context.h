#pragma once

// Device contexts: memory contexts that draw into a selected bitmap, and contexts of the screen and of
// a window's part of it. A context is used by one thread at a time. Calls on a dead or null context fail
// harmlessly with the last error set.

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/graphics/color.h"

namespace platform {

// A memory context like `reference`, or like the screen when `reference` is null. It starts with a
// 1 x 1 stock bitmap (it draws nowhere until a bitmap is selected) and the system font.
HDC CreateCompatibleDC(HDC reference);
bool DeleteDC(HDC context);

// Selects a bitmap into a memory context (not into a screen or window context) and returns the one it
// replaces, or null on failure.
HBITMAP SelectObject(HDC context, HBITMAP bitmap);
// Selects a font and returns the one it replaces, or null on failure.
HFONT SelectObject(HDC context, HFONT font);

// GetDeviceCaps indexes.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
// Every context has the screen's capabilities: 32 bits, more colours than a palette (NUMCOLORS -1).
int GetDeviceCaps(HDC context, int index);

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
// Each returns the previous value, or CLR_INVALID (0 for the mode) on failure.
COLORREF SetTextColor(HDC context, COLORREF color);
int SetBkMode(HDC context, int mode);

// The screen's context for a null window; otherwise a context over the window's client area, where the
// windowing service places it. Release it with ReleaseDC.
HDC GetDC(HWND window);
// 1 when released, 0 for a context that is not a screen or window context.
int ReleaseDC(HWND window, HDC context);

// Region kinds of GetClipBox.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// The drawable bounds of the context in its own coordinates. For a window's context, the bounds of the
// part of the window that shows: NULLREGION when it is hidden or covered, COMPLEXREGION when windows in
// front cover part of it.
int GetClipBox(HDC context, RECT* bounds);

}  // namespace platform
