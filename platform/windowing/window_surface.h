#pragma once

// What the graphics service needs of windows: where a window's client area lies on the screen, how much
// of it is visible, and the hook through which BeginPaint gets a device context. For platform services;
// the product never includes it.

#include <optional>

#include "platform/windowing/window_types.h"

namespace platform {

// The window's client area in screen coordinates; nothing for a dead window. Any thread; it takes the
// windowing lock and calls nothing outside it.
std::optional<RECT> GetWindowScreenArea(HWND window);

enum class VisibleArea {
  kNone,     // hidden, or covered by windows in front
  kSimple,   // the visible part is one rectangle
  kComplex,  // partly covered: more than one rectangle
};
struct VisiblePart {
  VisibleArea kind = VisibleArea::kNone;
  // The visible part's bounds in client coordinates; empty for kNone.
  RECT bounds;
};
// What of the window's client area is visible: clipped to its WS_CHILD ancestors and less the visible
// windows in front of it and of each of its ancestors. Nothing for a dead window.
std::optional<VisiblePart> GetWindowVisiblePart(HWND window);

// The graphics service's device contexts of windows, as GetDC and ReleaseDC give them. BeginPaint and
// EndPaint call them outside the windowing lock.
using AcquireWindowContext = HDC (*)(HWND window);
using ReleaseWindowContext = int (*)(HWND window, HDC context);
void SetWindowContextProvider(AcquireWindowContext acquire, ReleaseWindowContext release) noexcept;

}  // namespace platform
