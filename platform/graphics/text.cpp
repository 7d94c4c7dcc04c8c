/*
 * Turns device context calls into requests to the shared text engine and composites the masks it
 * returns. Each measuring or drawing call first gathers the context, engine and font face, then
 * works in UTF-16 units and whole pixels. Drawing strips the prefix marks, lays out the text,
 * places the block in the rectangle, and paints the background before the glyphs. Shortening is
 * built on the measuring calls alone.
 */
#include "platform/graphics/text.h"

#include <algorithm>
#include <optional>

#include "platform/base/last_error.h"
#include "platform/graphics/device_context_object.h"
#include "platform/graphics/font_object.h"
#include "platform/graphics/pixman_images.h"
#include "platform/graphics/text_engine.h"
#include "platform/graphics/utf16_text.h"

namespace platform {
namespace {

constexpr char16_t kPrefix = u'&';
constexpr std::u16string_view kEllipsis = u"\u2026";

// What one call needs, held together: the shared pointers keep the context and the face alive
// until the call ends.
struct TextTools {
  std::shared_ptr<DeviceContextObject> context;
  std::shared_ptr<const FontFace> face;
  TextEngine* engine = nullptr;
};

std::optional<TextTools> FindTools(HDC context) {
  TextTools tools;
  tools.context = FindDeviceContext(context);
  if (!tools.context) {
    SetLastError(ERROR_INVALID_HANDLE);
    return std::nullopt;
  }
  tools.engine = TextEngine::Get();
  if (!tools.engine) {
    return std::nullopt;
  }
  auto font = FindFont(tools.context->Font());
  // A context whose font no longer resolves falls back to the stock system font, so the call fails
  // only when that one is not found either.
  if (!font) {
    font = FindFont(StockSystemFont());
  }
  if (!font) {
    SetLastError(ERROR_INVALID_HANDLE);
    return std::nullopt;
  }
  tools.face = font->face;
  return tools;
}

// The text as shown without DT_NOPREFIX, and the index in it of the character to underline.
std::pair<std::u16string, int> StripPrefixes(std::u16string_view text) {
  std::u16string shown;
  int underline = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A mark is dropped and the next character taken as it stands. "&File" gives "File" with index
    // 0, "A&&B" gives "A&B" with -1, and "&a&b" gives "ab" with 0, since the first mark wins. A
    // mark at the very end has nothing to act on and is shown.
    if (text[i] == kPrefix && i + 1 < text.size()) {
      ++i;
      if (text[i] != kPrefix && underline < 0) {
        underline = static_cast<int>(shown.size());
      }
    }
    shown.push_back(text[i]);
  }
  return {std::move(shown), underline};
}

LayoutRequest RequestFor(UINT format, const RECT& rect) {
  LayoutRequest request;
  request.single_line = (format & DT_SINGLELINE) != 0;
  request.word_break = (format & DT_WORDBREAK) != 0;
  request.end_ellipsis = (format & DT_END_ELLIPSIS) != 0;
  // Centre wins when both alignment bits are set.
  if ((format & DT_CENTER) != 0) {
    request.align = LayoutRequest::Align::kCenter;
  } else if ((format & DT_RIGHT) != 0) {
    request.align = LayoutRequest::Align::kRight;
  }
  // An inverted rectangle counts as zero wide or high here, though the caller's rectangle is left
  // as it is.
  request.width = std::max(RectWidth(rect), LONG{0});
  request.height = std::max(RectHeight(rect), LONG{0});
  return request;
}

int HorizontalOffset(const LayoutRequest& request, const RECT& rect, const TextMask& mask) {
  // A boxed layout was already aligned by Pango within its width, and shifting it again would
  // align it twice.
  if (IsBoxed(request)) {
    return 0;
  }
  switch (request.align) {
    case LayoutRequest::Align::kCenter:
      // Goes negative when the text is wider than the rectangle: 80 pixels of text in 50 start at
      // -15, spilling evenly over both sides for the clip to cut.
      return (RectWidth(rect) - mask.box.width) / 2;
    case LayoutRequest::Align::kRight:
      return RectWidth(rect) - mask.box.width;
    case LayoutRequest::Align::kLeft:
      break;
  }
  return 0;
}

int VerticalOffset(UINT format, const RECT& rect, const TextMask& mask) {
  if ((format & DT_SINGLELINE) == 0) {
    return 0;
  }
  if ((format & DT_VCENTER) != 0) {
    return (RectHeight(rect) - mask.box.height) / 2;
  }
  if ((format & DT_BOTTOM) != 0) {
    return RectHeight(rect) - mask.box.height;
  }
  return 0;
}

void Fill(pixman_image_t* target, const RECT& area, COLORREF color) {
  const PixmanImage solid = CreateSolidImage(GetRValue(color), GetGValue(color), GetBValue(color), 0xFF);
  pixman_image_composite32(PIXMAN_OP_SRC, solid.Get(), nullptr, target, 0, 0, 0, 0, area.left, area.top,
                           RectWidth(area), RectHeight(area));
}

void Paint(DeviceContextObject& context, const TextMask& mask, LONG x, LONG y, const RECT& clip) {
  pixman_image_t* const target = context.Target();
  if (!target) {
    return;
  }
  // Compositing and damage both use areas cut to the clip and the target, so nothing is reported
  // as drawn that was not.
  const RECT drawable = Intersect(clip, ImageBounds(target));
  if (context.background_mode == BackgroundMode::kOpaque) {
    // The background covers the logical box, while the glyphs may reach past it, so each gets its
    // own rectangle and its own damage.
    const RECT box{x + mask.box_left, y + mask.box_top, x + mask.box_left + mask.box.width,
                   y + mask.box_top + mask.box.height};
    const RECT filled = Intersect(box, drawable);
    if (!IsEmpty(filled)) {
      Fill(target, filled, context.background_color);
      context.NoteDrawn(filled);
    }
  }
  const RECT ink{x + mask.mask_left, y + mask.mask_top, x + mask.mask_left + mask.mask_width,
                 y + mask.mask_top + mask.mask_height};
  const RECT drawn = Intersect(ink, drawable);
  if (IsEmpty(drawn)) {
    return;
  }
  const COLORREF color = context.text_color;
  const PixmanImage solid = CreateSolidImage(GetRValue(color), GetGValue(color), GetBValue(color), 0xFF);
  // The mask offset skips the part cut off at the left and top: with ink starting at x -5 and the
  // clip at 0, reading starts at mask column 5. OVER blends the soft edges with what is already
  // there, so the background must be filled first.
  pixman_image_composite32(PIXMAN_OP_OVER, solid.Get(), mask.mask.Get(), target, 0, 0, drawn.left - ink.left,
                           drawn.top - ink.top, drawn.left, drawn.top, RectWidth(drawn), RectHeight(drawn));
  context.NoteDrawn(drawn);
}

}  // namespace

bool GetTextExtentPoint32(HDC context, std::u16string_view text, SIZE* size) {
  // With no fit or prefix widths asked for, the extent limit of -1 is not used.
  return GetTextExtentExPoint(context, text, -1, nullptr, {}, size);
}

bool GetTextExtentExPoint(HDC context, std::u16string_view text, int max_extent, int* fit,
                          std::span<int> partial_extents, SIZE* size) {
  const auto tools = FindTools(context);
  if (!tools) {
    return false;
  }
  text = text.substr(0, kMaxLayoutCharacters);
  // Checked after the text is cut to the layout limit, so the buffer needs room only for the units
  // that are measured.
  if (!partial_extents.empty() && partial_extents.size() < text.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return false;
  }
  const TextBox box = tools->engine->Measure(*tools->face, text);
  if (size) {
    *size = SIZE{box.width, std::max(box.height, tools->face->ascent + tools->face->descent)};
  }
  // Measuring every prefix costs a layout pass for each character, so it is skipped when nobody
  // wants the result.
  if (!fit && partial_extents.empty()) {
    return true;
  }
  const std::vector<int> widths = tools->engine->PrefixWidths(*tools->face, text);
  if (!partial_extents.empty()) {
    std::copy(widths.begin(), widths.end(), partial_extents.begin());
  }
  if (fit) {
    // Prefix widths grow with the prefix, so the fitting prefix is the run of widths that fit.
    const auto past = std::find_if(widths.begin(), widths.end(), [&](int width) { return width > max_extent; });
    *fit = max_extent < 0 ? 0 : static_cast<int>(past - widths.begin());
  }
  return true;
}

int DrawText(HDC context, std::u16string_view text, RECT* rect, UINT format) {
  const auto tools = FindTools(context);
  if (!tools) {
    return 0;
  }
  if (!rect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto [shown, underline] =
      (format & DT_NOPREFIX) != 0 ? std::pair<std::u16string, int>(text, -1) : StripPrefixes(text);
  LayoutRequest request = RequestFor(format, *rect);
  request.underline_index = underline;
  const auto mask = tools->engine->Layout(*tools->face, shown, request);
  // Measuring stops before anything is painted. The top left corner stays put, and for wrapped
  // text the rectangle's incoming width is the width at which lines break.
  if ((format & DT_CALCRECT) != 0) {
    rect->right = rect->left + mask->box.width;
    rect->bottom = rect->top + mask->box.height;
    return mask->box.height;
  }
  const LONG x = rect->left + HorizontalOffset(request, *rect, *mask);
  const LONG y = rect->top + VerticalOffset(format, *rect, *mask);
  // Without clipping the rectangle is merely made huge; painting still cuts it to the target.
  const RECT clip = (format & DT_NOCLIP) != 0 ? RECT{LONG{-kMaxLayoutExtent}, LONG{-kMaxLayoutExtent},
                                                     LONG{kMaxBitmapDimension + kMaxLayoutExtent},
                                                     LONG{kMaxBitmapDimension + kMaxLayoutExtent}}
                                              : *rect;
  Paint(*tools->context, *mask, x, y, clip);
  return mask->box.height;
}

bool ShortenTextToFit(HDC context, std::u16string_view text, int max_width, std::u16string* fitted) {
  if (!fitted) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  SIZE whole;
  if (!GetTextExtentPoint32(context, text, &whole)) {
    return false;
  }
  if (whole.cx <= max_width) {
    fitted->assign(text);
    return true;
  }
  SIZE ellipsis;
  if (!GetTextExtentPoint32(context, kEllipsis, &ellipsis)) {
    return false;
  }
  int fit = 0;
  // Room for the ellipsis is taken off first: with 50 pixels and a 9 pixel ellipsis, the text may
  // use 41. A negative remainder gives a fit of 0 and is dealt with next.
  if (!GetTextExtentExPoint(context, text, max_width - ellipsis.cx, &fit, {}, nullptr)) {
    return false;
  }
  if (ellipsis.cx > max_width) {
    fitted->clear();
    return true;
  }
  auto kept = static_cast<std::size_t>(fit);
  if (kept > 0 && kept < text.size() && !StartsCharacter(text, kept)) {
    --kept;  // never split a surrogate pair
  }
  fitted->assign(text.substr(0, kept));
  fitted->append(kEllipsis);
  return true;
}

}  // namespace platform
