/*
 * Copies or blends a rectangle from one device context's bitmap to another's through pixman. Both
 * calls look up the two contexts, check the arguments, fetch the target images, composite and then
 * tell the destination what was drawn. They treat a source rectangle that leaves the source image
 * differently: BitBlt clips it, AlphaBlend refuses it.
 */
#include "platform/graphics/blit.h"

#include <algorithm>
#include <optional>

#include "platform/base/last_error.h"
#include "platform/graphics/device_context_object.h"
#include "platform/graphics/pixman_images.h"

namespace platform {
namespace {

constexpr int kOpaqueAlpha = 0xFF;

// The shared pointers keep both contexts alive for the whole call, even if another thread drops a
// handle meanwhile.
struct Contexts {
  std::shared_ptr<DeviceContextObject> destination;
  std::shared_ptr<DeviceContextObject> source;
};

std::optional<Contexts> FindBoth(HDC destination, HDC source) {
  Contexts found{FindDeviceContext(destination), FindDeviceContext(source)};
  if (!found.destination || !found.source) {
    SetLastError(ERROR_INVALID_HANDLE);
    return std::nullopt;
  }
  return found;
}

// The view of the source that a blend reads: its own format, or its colours alone when its alpha is
// not to be used.
PixmanImage BlendSourceView(pixman_image_t* source, const RECT& area, bool use_alpha) {
  pixman_format_code_t format = pixman_image_get_format(source);
  // The x8 format has pixman ignore the fourth byte and take each pixel as opaque. The other pixel
  // kinds have no alpha to hide.
  if (format == PIXMAN_a8r8g8b8 && !use_alpha) {
    format = PIXMAN_x8r8g8b8;
  }
  return CreateSubImage(source, area, format);
}

}  // namespace

bool BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            DWORD raster_operation) {
  const auto contexts = FindBoth(destination, source);
  if (!contexts) {
    return false;
  }
  if (raster_operation != SRCCOPY || width < 0 || height < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  pixman_image_t* const target = contexts->destination->Target();
  pixman_image_t* const from = contexts->source->Target();
  // A context without an image has nothing to copy, which counts as success.
  if (!target || !from) {
    return true;
  }
  // Clip to the source first, moving the destination with it, so that nothing outside the source is
  // copied in as black.
  const RECT wanted{source_x, source_y, source_x + width, source_y + height};
  // With x 10, source_x -5 and width 20 on a source 100 wide, columns -5 to 15 are wanted and 0 to
  // 15 readable, which places them at 15 to 30 in the destination.
  const RECT readable = Intersect(wanted, ImageBounds(from));
  const RECT placed{x + readable.left - source_x, y + readable.top - source_y, x + readable.right - source_x,
                    y + readable.bottom - source_y};
  const RECT drawn = Intersect(placed, ImageBounds(target));
  if (IsEmpty(drawn)) {
    return true;
  }
  // The source origin is worked back from the clipped rectangle: 15 - 10 + -5 gives column 0 in
  // the example above.
  pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, target, drawn.left - x + source_x, drawn.top - y + source_y, 0,
                           0, drawn.left, drawn.top, RectWidth(drawn), RectHeight(drawn));
  contexts->destination->NoteDrawn(drawn);
  return true;
}

bool AlphaBlend(HDC destination, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, BLENDFUNCTION blend) {
  const auto contexts = FindBoth(destination, source);
  if (!contexts) {
    return false;
  }
  const bool format_ok = blend.AlphaFormat == 0 || blend.AlphaFormat == AC_SRC_ALPHA;
  if (blend.BlendOp != AC_SRC_OVER || blend.BlendFlags != 0 || !format_ok || width < 0 || height < 0 ||
      source_width < 0 || source_height < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  pixman_image_t* const target = contexts->destination->Target();
  pixman_image_t* const from = contexts->source->Target();
  if (!target || !from) {
    return true;
  }
  const RECT area{source_x, source_y, source_x + source_width, source_y + source_height};
  if (Intersect(area, ImageBounds(from)) != area) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (width == 0 || height == 0 || source_width == 0 || source_height == 0) {
    return true;
  }
  const PixmanImage view = BlendSourceView(from, area, blend.AlphaFormat == AC_SRC_ALPHA);
  if (!view) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  // Equal sizes skip the scaling, so those pixels are blended one to one.
  if (source_width != width || source_height != height) {
    ScaleInto(view.Get(), source_width, source_height, width, height);
  }
  // The mask's alpha multiplies the whole source: 0x80 lets about half through. At 0xFF it would
  // change nothing, so none is made.
  const PixmanImage mask =
      blend.SourceConstantAlpha == kOpaqueAlpha ? PixmanImage() : CreateSolidImage(0, 0, 0, blend.SourceConstantAlpha);
  // The view covers just the source area, so reading starts at 0, 0. OVER expects colours already
  // multiplied by their alpha.
  pixman_image_composite32(PIXMAN_OP_OVER, view.Get(), mask.Get(), target, 0, 0, 0, 0, x, y, width, height);
  contexts->destination->NoteDrawn(RECT{x, y, x + width, y + height});
  return true;
}

}  // namespace platform
