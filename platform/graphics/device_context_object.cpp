/*
 * Holds the live contexts and works out where each one draws: a surface context through a view of
 * its rectangle of the screen, a memory context into its selected bitmap. A non-null screen_ marks
 * the surface kind and is tested before the bitmap. NoteDrawn takes areas in context coordinates
 * and passes the news on to the bitmap or the screen.
 */
#include "platform/graphics/device_context_object.h"

#include <algorithm>

#include "platform/base/handle_table.h"

namespace platform {
namespace {

HandleTable<HDC, DeviceContextObject>& DeviceContexts() {
  static HandleTable<HDC, DeviceContextObject> contexts;
  return contexts;
}

}  // namespace

HBITMAP StockBitmap() {
  static const HBITMAP stock = AddBitmap(BitmapObject::Create(1, 1, PixelKind::kBgra32, BitmapKind::kDevice, 1));
  return stock;
}

// bitmap_ stays null although the stock handle is set, so Target is null until SelectBitmap brings
// in another bitmap.
DeviceContextObject::DeviceContextObject() : bitmap_handle_(StockBitmap()), font_(StockSystemFont()) {}

DeviceContextObject::DeviceContextObject(std::shared_ptr<ScreenPixels> screen, const RECT& area, HWND window)
    : screen_(std::move(screen)), area_(area), window_(window), font_(StockSystemFont()) {
  view_ = screen_->CreateView(area_);
}

// The view goes first, while screen_ still holds the pixels it looks into; members are destroyed
// after this body.
DeviceContextObject::~DeviceContextObject() {
  if (view_) {
    pixman_image_unref(view_);
  }
}

pixman_image_t* DeviceContextObject::Target() const {
  if (screen_) {
    return view_;
  }
  return bitmap_ ? bitmap_->Image() : nullptr;
}

LONG DeviceContextObject::TargetWidth() const {
  if (screen_) {
    return RectWidth(area_);
  }
  return bitmap_ ? bitmap_->Width() : 0;
}

LONG DeviceContextObject::TargetHeight() const {
  if (screen_) {
    return RectHeight(area_);
  }
  return bitmap_ ? bitmap_->Height() : 0;
}

void DeviceContextObject::NoteDrawn(const RECT& area) {
  if (bitmap_) {
    bitmap_->NoteWritten();
  }
  if (!screen_) {
    return;
  }
  // The area is cut to the context before it moves to screen coordinates. With area_ at (100, 50)
  // and 200 x 100 in size, {-10, 20, 50, 60} becomes {0, 20, 50, 60} and then {100, 70, 150, 110}.
  RECT clipped{std::max(area.left, LONG{0}), std::max(area.top, LONG{0}), std::min(area.right, RectWidth(area_)),
               std::min(area.bottom, RectHeight(area_))};
  if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) {
    return;
  }
  clipped.left += area_.left;
  clipped.right += area_.left;
  clipped.top += area_.top;
  clipped.bottom += area_.top;
  screen_->AddDamage(clipped);
}

HBITMAP DeviceContextObject::SelectBitmap(HBITMAP handle, std::shared_ptr<BitmapObject> bitmap) {
  const HBITMAP previous = bitmap_handle_;
  bitmap_handle_ = handle;
  // The stock bitmap is a placeholder: a context that holds it has nowhere to draw.
  bitmap_ = handle == StockBitmap() ? nullptr : std::move(bitmap);
  return previous;
}

HFONT DeviceContextObject::SelectFont(HFONT font) {
  const HFONT previous = font_;
  font_ = font;
  return previous;
}

HDC AddDeviceContext(std::shared_ptr<DeviceContextObject> context) {
  return DeviceContexts().Add(std::move(context));
}

std::shared_ptr<DeviceContextObject> FindDeviceContext(HDC context) {
  return DeviceContexts().Find(context);
}

std::shared_ptr<DeviceContextObject> RemoveDeviceContext(HDC context) {
  return DeviceContexts().Remove(context);
}

}  // namespace platform
