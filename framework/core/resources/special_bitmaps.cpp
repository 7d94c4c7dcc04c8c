/*
 * Renders the screen or the Today background into a bitmap through a memory device context. A
 * bitmap made here is held by a local owner until all drawing has succeeded and only then handed
 * to the caller, so a failure leaves `*bitmap` null and leaks nothing. A bitmap passed in is drawn
 * into directly and never owned. The wallpaper entry point is the general background renderer
 * called with the screen's size.
 */
#include "framework/core/resources/special_bitmaps.h"

#include "framework/core/resources/gdi_handles.h"
#include "framework/core/resources/image_decoding.h"
#include "framework/core/resources/last_error_result.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/screen.h"
#include "platform/shell/shell.h"

namespace framework {
namespace {

platform::SIZE ScreenSize() {
  return {platform::GetSystemMetrics(platform::SM_CXSCREEN), platform::GetSystemMetrics(platform::SM_CYSCREEN)};
}

platform::WORD DepthOf(platform::HDC context) {
  return static_cast<platform::WORD>(platform::GetDeviceCaps(context, platform::BITSPIXEL));
}

// Leaves `size` untouched when the handle cannot be described, so callers must test the result
// first.
bool SizeOf(platform::HBITMAP bitmap, platform::SIZE* size) {
  platform::BITMAP description;
  if (platform::GetObject(bitmap, &description) == 0) {
    return false;
  }
  *size = {description.bmWidth, description.bmHeight};
  return true;
}

// Blends the overlay, stretched, over the whole of `context`'s width x height.
bool BlendOverlay(platform::HDC context, platform::LONG width, platform::LONG height, platform::HBITMAP overlay) {
  platform::SIZE size;
  const ScopedMemoryDc overlay_context(platform::CreateCompatibleDC(context));
  if (!overlay_context || !SizeOf(overlay, &size)) {
    return false;
  }
  // Selecting the overlay into a context of its own makes it a blend source; its full size becomes
  // the source rectangle, which AlphaBlend stretches to the target.
  const ScopedSelection selection(overlay_context.Get(), overlay);
  platform::BLENDFUNCTION blend;
  // Makes the blend use each overlay pixel's own alpha, which requires colours already multiplied
  // by it.
  blend.AlphaFormat = platform::AC_SRC_ALPHA;
  return selection.Succeeded() &&
         platform::AlphaBlend(context, 0, 0, static_cast<int>(width), static_cast<int>(height), overlay_context.Get(),
                              0, 0, static_cast<int>(size.cx), static_cast<int>(size.cy), blend);
}

}  // namespace

platform::HRESULT CaptureScreenToDib(platform::HBITMAP* bitmap, platform::DWORD surface_flags) {
  if (!bitmap) {
    return platform::E_INVALIDARG;
  }
  const platform::SIZE screen = ScreenSize();
  // A null window stands for the whole screen, which makes this context the source of the copy.
  const ScopedWindowDc screen_context{platform::HWND()};
  ScopedBitmap made;
  if (!*bitmap) {
    platform::HBITMAP section;
    // The section takes the screen's own colour depth.
    RETURN_IF_FAILED(CreateDibSection(screen_context.Get(), screen.cx, screen.cy, DepthOf(screen_context.Get()),
                                      surface_flags, &section));
    made.Reset(section);
  } else if (platform::SIZE size; !SizeOf(*bitmap, &size) || size != screen) {
    // A handle whose size cannot be read leaves by this path too, so S_OK alone does not prove
    // that a new picture was taken.
    return platform::S_OK;
  }
  const platform::HBITMAP target = made ? made.Get() : *bitmap;
  const ScopedMemoryDc context(platform::CreateCompatibleDC(screen_context.Get()));
  // Declared after the context and the owned bitmap, so it is destroyed before both; a bitmap
  // cannot be deleted while it is selected into a context.
  const ScopedSelection selection(context.Get(), target);
  if (!context || !selection.Succeeded() ||
      !platform::BitBlt(context.Get(), 0, 0, static_cast<int>(screen.cx), static_cast<int>(screen.cy),
                        screen_context.Get(), 0, 0, platform::SRCCOPY)) {
    return platform::E_FAIL;
  }
  // Ownership passes to the caller only here, once the copy is done.
  if (made) {
    *bitmap = made.Release();
  }
  return platform::S_OK;
}

platform::HRESULT ComposeWallpaperBitmap(platform::HBITMAP* bitmap, platform::HBITMAP overlay,
                                         platform::DWORD surface_flags) {
  // A memory context made from a null one is compatible with the screen, so the bitmap gets the
  // screen's depth.
  const ScopedMemoryDc reference(platform::CreateCompatibleDC(platform::HDC()));
  const platform::SIZE screen = ScreenSize();
  return RenderBackgroundBitmap(reference.Get(), screen.cx, screen.cy, overlay, bitmap, surface_flags);
}

// The size of a given bitmap is not compared with width x height; drawing simply covers that
// rectangle from the top left corner.
platform::HRESULT RenderBackgroundBitmap(platform::HDC reference, platform::LONG width, platform::LONG height,
                                         platform::HBITMAP overlay, platform::HBITMAP* bitmap,
                                         platform::DWORD surface_flags) {
  if (!bitmap) {
    return platform::E_INVALIDARG;
  }
  const ScopedMemoryDc context(platform::CreateCompatibleDC(reference));
  if (!context) {
    return LastErrorResult();
  }
  ScopedBitmap made;
  if (!*bitmap) {
    platform::HBITMAP section;
    RETURN_IF_FAILED(CreateDibSection(context.Get(), width, height, DepthOf(context.Get()), surface_flags, &section));
    made.Reset(section);
  }
  const platform::HBITMAP target = made ? made.Get() : *bitmap;
  const ScopedSelection selection(context.Get(), target);
  // The background has to be painted first, since the overlay blends with the pixels already
  // there.
  if (!selection.Succeeded() || !platform::SHPaintTodayBackground(context.Get(), platform::RECT{0, 0, width, height})) {
    return platform::E_UNEXPECTED;
  }
  // If this fails, a bitmap made here is discarded, but one given by the caller already shows the
  // new background without the overlay.
  if (overlay && !BlendOverlay(context.Get(), width, height, overlay)) {
    return platform::E_UNEXPECTED;
  }
  if (made) {
    *bitmap = made.Release();
  }
  return platform::S_OK;
}

}  // namespace framework
