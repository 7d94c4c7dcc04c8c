#pragma once

// The object behind a device context handle, for the platform's own services. A memory context draws
// into the bitmap selected into it; a surface context draws into a part of the screen. One thread uses a
// context at a time.

#include <memory>

#include <pixman.h>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/graphics/bitmap_object.h"
#include "platform/graphics/color.h"
#include "platform/graphics/screen_surface.h"

namespace platform {

enum class BackgroundMode {
  kTransparent = 1,
  kOpaque = 2,
};

class DeviceContextObject {
 public:
  // A memory context with the stock bitmap and font selected.
  DeviceContextObject();
  // A context over `area` of the screen, already clipped to it: the screen's own, or that of `window`.
  DeviceContextObject(std::shared_ptr<ScreenPixels> screen, const RECT& area, HWND window);
  ~DeviceContextObject();
  DeviceContextObject(const DeviceContextObject&) = delete;
  DeviceContextObject& operator=(const DeviceContextObject&) = delete;

  bool IsSurface() const { return screen_ != nullptr; }
  // The window a surface context draws for; null for the screen's and for memory contexts.
  HWND Window() const { return window_; }
  // Where drawing lands, or null when a memory context has no real bitmap selected. Borrowed.
  pixman_image_t* Target() const;
  LONG TargetWidth() const;
  LONG TargetHeight() const;
  // Records that `area` (context coordinates) was drawn, for the screen's damage.
  void NoteDrawn(const RECT& area);

  // Swaps in another bitmap; returns the one selected before. Memory contexts only.
  HBITMAP SelectBitmap(HBITMAP handle, std::shared_ptr<BitmapObject> bitmap);

  HFONT Font() const { return font_; }
  HFONT SelectFont(HFONT font);

  COLORREF text_color = 0;
  COLORREF background_color = RGB(0xFF, 0xFF, 0xFF);
  BackgroundMode background_mode = BackgroundMode::kOpaque;

 private:
  HBITMAP bitmap_handle_;
  std::shared_ptr<BitmapObject> bitmap_;
  std::shared_ptr<ScreenPixels> screen_;
  RECT area_;
  HWND window_;
  pixman_image_t* view_ = nullptr;
  HFONT font_;
};

HDC AddDeviceContext(std::shared_ptr<DeviceContextObject> context);
std::shared_ptr<DeviceContextObject> FindDeviceContext(HDC context);
std::shared_ptr<DeviceContextObject> RemoveDeviceContext(HDC context);

// The 1 x 1 bitmap that a new memory context holds, as on the platform; drawing into it does nothing.
HBITMAP StockBitmap();
// The font a new context holds.
HFONT StockSystemFont();

}  // namespace platform
