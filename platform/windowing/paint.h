#pragma once

// Paint requests. A window's invalid area collects what InvalidateRect names, clipped to the client
// area; while it is not empty the window's thread retrieves WM_PAINT for it (after posted messages),
// until the window is validated: by BeginPaint, ValidateRect or DefWindowProc's WM_PAINT. Any thread.
//
// The drawing itself belongs to the graphics service: BeginPaint hands out the device context that the
// service connected for windows (window_surface.h), or null when none is connected.

#include "platform/base/handle.h"
#include "platform/windowing/window_types.h"

namespace platform {

struct PAINTSTRUCT {
  HDC hdc;
  bool fErase = false;
  // The invalid area's bounds, in client coordinates.
  RECT rcPaint;
};

// A null rectangle means the whole client area. Fails (false) for a dead or null window.
bool InvalidateRect(HWND window, const RECT* rect, bool erase);
// A null rectangle, or one covering the invalid area, validates the window; a smaller one leaves it.
bool ValidateRect(HWND window, const RECT* rect);
// Sends WM_PAINT now when the window has an invalid area and painting is on.
bool UpdateWindow(HWND window);

// On the window's thread, in answer to WM_PAINT: fills `paint`, validates the window and returns the
// device context (also in `paint`). EndPaint gives the context back.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
bool EndPaint(HWND window, const PAINTSTRUCT* paint);

}  // namespace platform
