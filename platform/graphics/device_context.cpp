/*
 * Checks the arguments of the context calls and passes the work to the DeviceContextObject behind
 * each handle. A dead context handle sets the last error and changes nothing. GetDC fixes the
 * screen and the rectangle when the context is made, while GetClipBox asks the windowing service
 * afresh on each call for a window's context. Memory and surface contexts share one table, and
 * IsSurface tells them apart where a call suits just one kind.
 */
#include "platform/graphics/device_context.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/base/last_error.h"
#include "platform/graphics/device_context_object.h"
#include "platform/graphics/font_object.h"
#include "platform/graphics/screen_surface.h"
#include "platform/windowing/window_surface.h"

namespace platform {
namespace {

constexpr int kScreenBitsPerPixel = 32;
constexpr int kMoreColoursThanAPalette = -1;

std::shared_ptr<DeviceContextObject> FindOrFail(HDC context) {
  auto object = FindDeviceContext(context);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
  }
  return object;
}

// Left and top go first because they are the lower limits for right and bottom, which keeps each
// clamp's limits in order. On an 800-wide screen, -20 to 300 becomes 0 to 300, and 900 to 1000
// becomes 800 to 800, an empty area rather than an inverted one.
RECT ClipToScreen(RECT area, const ScreenPixels& screen) {
  area.left = std::clamp(area.left, LONG{0}, screen.Width());
  area.right = std::clamp(area.right, area.left, screen.Width());
  area.top = std::clamp(area.top, LONG{0}, screen.Height());
  area.bottom = std::clamp(area.bottom, area.top, screen.Height());
  return area;
}

int RegionKindOf(VisibleArea area) {
  switch (area) {
    case VisibleArea::kSimple:
      return SIMPLEREGION;
    case VisibleArea::kComplex:
      return COMPLEXREGION;
    case VisibleArea::kNone:
      break;
  }
  return NULLREGION;
}

// BeginPaint hands out window contexts through this hook; the windowing service cannot call graphics.
// The hook holds plain functions, so it may be installed before any other static object starts.
[[maybe_unused]] const bool kWindowContextsConnected = (SetWindowContextProvider(&GetDC, &ReleaseDC), true);

}  // namespace

// The reference is only checked for being alive; nothing of it is copied into the new context.
HDC CreateCompatibleDC(HDC reference) {
  if (reference && !FindOrFail(reference)) {
    return HDC();
  }
  return AddDeviceContext(std::make_shared<DeviceContextObject>());
}

bool DeleteDC(HDC context) {
  if (!RemoveDeviceContext(context)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  return true;
}

HBITMAP SelectObject(HDC context, HBITMAP bitmap) {
  const auto object = FindOrFail(context);
  if (!object) {
    return HBITMAP();
  }
  auto found = FindBitmap(bitmap);
  // A dead bitmap reports a bad handle even on a surface context; a live one on a surface context
  // is a bad parameter.
  if (!found || object->IsSurface()) {
    SetLastError(found ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return HBITMAP();
  }
  return object->SelectBitmap(bitmap, std::move(found));
}

HFONT SelectObject(HDC context, HFONT font) {
  const auto object = FindOrFail(context);
  if (!object) {
    return HFONT();
  }
  if (!FindFont(font)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return HFONT();
  }
  return object->SelectFont(font);
}

int GetDeviceCaps(HDC context, int index) {
  if (!FindOrFail(context)) {
    return 0;
  }
  // The context is only checked; the answers come from the current screen, whichever one the
  // context draws on.
  const auto screen = CurrentScreenPixels();
  switch (index) {
    case HORZRES:
      return static_cast<int>(screen->Width());
    case VERTRES:
      return static_cast<int>(screen->Height());
    case BITSPIXEL:
      return kScreenBitsPerPixel;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return kMoreColoursThanAPalette;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return ScreenDpi();
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
}

COLORREF SetTextColor(HDC context, COLORREF color) {
  const auto object = FindOrFail(context);
  return object ? std::exchange(object->text_color, color) : CLR_INVALID;
}

int SetBkMode(HDC context, int mode) {
  const auto object = FindOrFail(context);
  if (!object) {
    return 0;
  }
  // Checked before the cast, since BackgroundMode names just these two values and shares their
  // numbers.
  if (mode != TRANSPARENT && mode != OPAQUE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return static_cast<int>(std::exchange(object->background_mode, static_cast<BackgroundMode>(mode)));
}

HDC GetDC(HWND window) {
  const auto screen = CurrentScreenPixels();
  RECT area{0, 0, screen->Width(), screen->Height()};
  if (window) {
    const auto window_area = GetWindowScreenArea(window);
    if (!window_area) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return HDC();
    }
    area = ClipToScreen(*window_area, *screen);
  }
  return AddDeviceContext(std::make_shared<DeviceContextObject>(screen, area, window));
}

int ReleaseDC(HWND /*window*/, HDC context) {
  const auto object = FindDeviceContext(context);
  // Memory contexts are refused and stay in the table; DeleteDC removes those. The window argument
  // plays no part.
  if (!object || !object->IsSurface()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  RemoveDeviceContext(context);
  return 1;
}

int GetClipBox(HDC context, RECT* bounds) {
  const auto object = FindOrFail(context);
  if (!object || !bounds) {
    return ERROR;
  }
  if (object->Window()) {
    // A window's context can draw only where the window shows; the windows in front are taken out.
    const auto visible = GetWindowVisiblePart(object->Window());
    if (!visible) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return ERROR;
    }
    *bounds = visible->bounds;
    return RegionKindOf(visible->kind);
  }
  *bounds = RECT{0, 0, object->TargetWidth(), object->TargetHeight()};
  // A memory context holding the stock bitmap has a 0 x 0 target and so yields NULLREGION.
  return RectWidth(*bounds) > 0 && RectHeight(*bounds) > 0 ? SIMPLEREGION : NULLREGION;
}

}  // namespace platform
