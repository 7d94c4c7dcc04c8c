/*
 * Lays text out into an alpha mask and composites it in colour, first for each text stage and then
 * for the text itself on top. Draw gets the mask from LayoutIn, positions it with Offsets and
 * passes each copy to DrawPlaced, which scales it when needed and ends in DrawMask. Blurred and
 * scaled copies derive from the current mask, so whatever replaces the mask must discard them too.
 * Adding a stage keeps the layout, which does not depend on stages.
 */
#include "platform/lattice/text_content.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/device_context_object.h"
#include "platform/graphics/font_object.h"
#include "platform/lattice/blur.h"
#include "platform/lattice/element.h"
#include "platform/lattice/solid_cache.h"

namespace platform::lattice {
namespace {

constexpr DWORD kFullAlpha = 255;

LayoutRequest RequestFor(DWORD format, LONG width, LONG height) {
  LayoutRequest request;
  request.single_line = (format & kLatticeTextSingleLine) != 0;
  // Text that is not single-line always breaks at words. If both centre and right are set, centre
  // wins, here and in Offsets.
  request.word_break = !request.single_line;
  request.end_ellipsis = (format & kLatticeTextEllipsis) != 0;
  if ((format & kLatticeTextCenter) != 0) {
    request.align = LayoutRequest::Align::kCenter;
  } else if ((format & kLatticeTextRight) != 0) {
    request.align = LayoutRequest::Align::kRight;
  }
  request.width = std::max(width, LONG{0});
  request.height = std::max(height, LONG{0});
  return request;
}

struct StageOffset {
  LONG x = 0;
  LONG y = 0;
};

// The copies a stage draws, by its offset type.
std::span<const StageOffset> OffsetsOf(const LatticeTextStage& stage, std::array<StageOffset, 8>& storage) {
  // The returned span points into the caller's storage, which must outlive it and is overwritten
  // by the next call.
  const LONG d = stage.offset;
  switch (stage.offset_type) {
    case LatticeTextStage::Offset::kOutline:
      // Eight copies surround the text, one for each side and corner. The middle is left out,
      // since the text itself is drawn there.
      storage = {StageOffset{-d, -d}, {0, -d}, {d, -d}, {-d, 0}, {d, 0}, {-d, d}, {0, d}, {d, d}};
      return {storage.data(), 8};
    case LatticeTextStage::Offset::kDropBottomRight:
      storage[0] = StageOffset{d, d};
      break;
    case LatticeTextStage::Offset::kDropBottom:
      storage[0] = StageOffset{0, d};
      break;
    case LatticeTextStage::Offset::kNone:
      storage[0] = StageOffset{};
      break;
  }
  return {storage.data(), 1};
}

}  // namespace

HRESULT TextContent::QueryInterface(const IID& iid, void** object) {
  if (iid == ILatticeContent::kIid && object) {
    *object = static_cast<ILatticeContent*>(this);
    AddRef();
    return S_OK;
  }
  return ComObject::QueryInterface(iid, object);
}

void TextContent::TextChanged() {
  // LayoutIn compares only the box size, so resetting the mask is what makes a new text, font or
  // format take effect.
  mask_.reset();
  blurred_.clear();
  scaled_mask_.Drop();
  Changed();
}

HRESULT TextContent::SetText(std::u16string_view text) {
  // An equal text keeps the existing layout and reports no change.
  if (text == text_) {
    return S_OK;
  }
  text_.assign(text);
  TextChanged();
  return S_OK;
}

HRESULT TextContent::GetText(std::span<char16_t> buffer) {
  if (buffer.empty()) {
    return E_INVALIDARG;
  }
  // One unit is reserved for the terminator: a buffer of 4 takes at most 3 units of text. Longer
  // text is cut and still returns S_OK.
  const std::size_t count = std::min(text_.size(), buffer.size() - 1);
  std::copy_n(text_.begin(), count, buffer.begin());
  buffer[count] = u'\0';
  return S_OK;
}

HRESULT TextContent::SetFont(HFONT font) {
  // Not compared with the current handle, so setting the same font again also forces a new layout.
  font_ = font;
  TextChanged();
  return S_OK;
}

// Accepts both arguments, ignores them and reports success.
HRESULT TextContent::PassThroughA(DWORD /*first*/, DWORD /*second*/) {
  return S_OK;
}

HRESULT TextContent::PassThroughB(DWORD /*first*/, DWORD /*second*/) {
  return S_OK;
}

HRESULT TextContent::SetFormat(DWORD flags) {
  if (flags != format_) {
    format_ = flags;
    TextChanged();
  }
  return S_OK;
}

HRESULT TextContent::SetLayoutSize(LONG width, LONG height) {
  // From here on the set size replaces the element's rectangle, even when it is 0 x 0; no method
  // of this class clears the flag.
  has_layout_size_ = true;
  layout_width_ = width;
  layout_height_ = height;
  TextChanged();
  return S_OK;
}

HRESULT TextContent::GetLayoutSize(LONG* width, LONG* height) {
  if (!width || !height) {
    return E_POINTER;
  }
  *width = has_layout_size_ ? layout_width_ : 0;
  *height = has_layout_size_ ? layout_height_ : 0;
  return S_OK;
}

HRESULT TextContent::AddTextStage(const LatticeTextStage& stage) {
  // Stages are drawn in the order they were added, so later ones lie over earlier ones.
  stages_.push_back(stage);
  Changed();
  return S_OK;
}

HRESULT TextContent::GetTextStage(UINT index, LatticeTextStage* stage) {
  if (!stage) {
    return E_POINTER;
  }
  if (index >= stages_.size()) {
    return E_INVALIDARG;
  }
  *stage = stages_[index];
  return S_OK;
}

TextBox TextContent::BoxFor(const Element* element) const {
  if (has_layout_size_) {
    return TextBox{layout_width_, layout_height_};
  }
  if (!element) {
    return TextBox{};
  }
  const RECT rect = element->CurrentRect();
  return TextBox{RectWidth(rect), RectHeight(rect)};
}

const TextMask* TextContent::LayoutIn(LONG width, LONG height) {
  // Only the layout for the last box is kept. Content shown by two elements of different sizes is
  // laid out again whenever drawing passes from one to the other.
  if (mask_ && width == mask_width_ && height == mask_height_) {
    return mask_.get();
  }
  TextEngine* const engine = TextEngine::Get();
  std::shared_ptr<FontObject> font = FindFont(font_);
  // A handle that resolves to no font falls back to the stock system font. If there is still no
  // usable face, the result is null and callers show nothing.
  if (!font) {
    font = FindFont(StockSystemFont());
  }
  if (!engine || !font || !font->face) {
    return nullptr;
  }
  mask_ = engine->Layout(*font->face, text_, RequestFor(format_, width, height));
  mask_width_ = width;
  mask_height_ = height;
  // Blurred looks its copies up by radius alone and would return the old shape. The scaled copy is
  // matched by address and version, and a new mask could have the old address while a mere box
  // change leaves the version as it was.
  blurred_.clear();
  scaled_mask_.Drop();
  return mask_.get();
}

void TextContent::Offsets(const TextMask& mask, LONG width, LONG height, LONG* x, LONG* y) const {
  *x = 0;
  // Horizontal alignment is added here only for a layout that is not boxed. Vertical alignment is
  // added in either case, since RequestFor passes none on. Text 40 wide centred in a box of 100
  // gets x = 30; text 120 wide gets -10 and overhangs both sides.
  if (!IsBoxed(RequestFor(format_, width, height))) {
    if ((format_ & kLatticeTextCenter) != 0) {
      *x = (width - mask.box.width) / 2;
    } else if ((format_ & kLatticeTextRight) != 0) {
      *x = width - mask.box.width;
    }
  }
  *y = 0;
  if ((format_ & kLatticeTextMiddle) != 0) {
    *y = (height - mask.box.height) / 2;
  } else if ((format_ & kLatticeTextBottom) != 0) {
    *y = height - mask.box.height;
  }
}

HRESULT TextContent::GetTextRect(RECT* rect) {
  if (!rect) {
    return E_POINTER;
  }
  // Without a layout size the answer depends on the viewer, so with several of them it holds for
  // the first.
  const TextBox box = BoxFor(Viewers().empty() ? nullptr : Viewers().front());
  const TextMask* const mask = LayoutIn(box.width, box.height);
  // A missing layout counts as success with an empty rectangle.
  if (!mask) {
    *rect = RECT{};
    return S_OK;
  }
  LONG x = 0;
  LONG y = 0;
  Offsets(*mask, box.width, box.height, &x, &y);
  rect->left = x + mask->box_left;
  rect->top = y + mask->box_top;
  rect->right = rect->left + mask->box.width;
  rect->bottom = rect->top + mask->box.height;
  return S_OK;
}

TextContent::BlurredMask* TextContent::Blurred(LONG radius) {
  // The result points into blurred_, so adding another radius later may invalidate it; Draw
  // finishes with one stage's mask before asking for the next.
  for (BlurredMask& blurred : blurred_) {
    if (blurred.radius == radius) {
      return &blurred;
    }
  }
  // Grown by the radius on every side, so that the blur has room.
  const int width = mask_->mask_width + 2 * radius;
  const int height = mask_->mask_height + 2 * radius;
  // Pixman needs rows that are multiples of 4 bytes, so a width of 10 gets a stride of 12. Storing
  // the pixels as 32-bit words also aligns them, hence the division by 4 below.
  const int stride = (width + 3) & ~3;
  BlurredMask blurred;
  blurred.radius = radius;
  blurred.pixels.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height) / 4, 0);
  auto* bytes = reinterpret_cast<BYTE*>(blurred.pixels.data());
  const int source_stride = pixman_image_get_stride(mask_->mask.Get());
  const auto* source = reinterpret_cast<const BYTE*>(pixman_image_get_data(mask_->mask.Get()));
  // Copied row by row because the strides differ, and inset by the radius so that a zeroed border
  // remains. A 20 x 10 mask with radius 3 sits at (3, 3) in a 26 x 16 one.
  for (int y = 0; y < mask_->mask_height; ++y) {
    std::copy_n(source + static_cast<std::ptrdiff_t>(y) * source_stride, mask_->mask_width,
                bytes + static_cast<std::ptrdiff_t>(y + radius) * stride + radius);
  }
  BoxBlur(bytes, width, height, stride, 1, radius, kGaussianBlurPasses);
  blurred.mask = PixmanImage(pixman_image_create_bits(PIXMAN_a8, width, height, blurred.pixels.data(), stride));
  // The pixman image refers to the vector's buffer without owning it. Moving the vector keeps that
  // buffer in place, where a copy would leave the image pointing at freed memory.
  blurred_.push_back(std::move(blurred));
  return &blurred_.back();
}

void TextContent::DrawMask(pixman_image_t* target, pixman_image_t* mask, const RECT& ink, const RECT& clip, DWORD color,
                           BYTE alpha) {
  const RECT area = Intersect(ink, clip);
  if (IsEmpty(area) || alpha == 0) {
    return;
  }
  // The mask is read from as far in as the clip cuts off: ink starting at x = 10 and clipped at 15
  // is read from column 5.
  pixman_image_composite32(PIXMAN_OP_OVER, SolidColor(color, alpha), mask, target, 0, 0, area.left - ink.left,
                           area.top - ink.top, area.left, area.top, RectWidth(area), RectHeight(area));
}

void TextContent::DrawPlaced(pixman_image_t* target, pixman_image_t* mask, ScaledPicture& scaled, LONG left, LONG top,
                             const DrawPlace& place, DWORD color, BYTE alpha) {
  int width = pixman_image_get_width(mask);
  int height = pixman_image_get_height(mask);
  pixman_image_t* drawn = mask;
  if (place.scale_x != 1.0 || place.scale_y != 1.0) {
    // A zooming ancestor scales the laid-out glyphs as it scales pictures; the copy lasts while the scale does.
    width = static_cast<int>(std::lround(width * place.scale_x));
    height = static_cast<int>(std::lround(height * place.scale_y));
    // A strong reduction can round a dimension to 0, by which StretchTransform would divide.
    if (width <= 0 || height <= 0) {
      return;
    }
    // Each mask needs a ScaledPicture of its own, as two masks sharing one would evict each other
    // on every draw.
    drawn = ScaledCopy(scaled, mask, version_, width, height, (place.flags & kLatticeFastScaling) != 0);
    if (!drawn) {
      return;
    }
  }
  // The offset is scaled but the element's corner is not, because place.rect is already in target
  // pixels. At scale 2 an offset of 5 lands 10 pixels from the corner.
  const LONG ink_left = place.rect.left + static_cast<LONG>(std::lround(left * place.scale_x));
  const LONG ink_top = place.rect.top + static_cast<LONG>(std::lround(top * place.scale_y));
  DrawMask(target, drawn, RECT{ink_left, ink_top, ink_left + width, ink_top + height}, place.clip, color, alpha);
}

void TextContent::Draw(Element& element, pixman_image_t* target, const DrawPlace& place) {
  // Laid out in the element's own size: a zooming ancestor scales the text, it does not lay it out anew.
  const TextBox box = BoxFor(&element);
  const TextMask* const mask = LayoutIn(box.width, box.height);
  if (!mask || text_.empty()) {
    return;
  }
  LONG x = 0;
  LONG y = 0;
  Offsets(*mask, box.width, box.height, &x, &y);
  const LONG ink_left = x + mask->mask_left;
  const LONG ink_top = y + mask->mask_top;
  std::array<StageOffset, 8> storage;
  for (const LatticeTextStage& stage : stages_) {
    // The stage's alpha is capped at 255 and then reduced by the element's: 128 with 128 gives
    // 16384 / 255 = 64.
    const auto alpha = static_cast<BYTE>(std::min(stage.alpha, kFullAlpha) * place.alpha / kFullAlpha);
    const LONG radius = std::max(stage.blur, LONG{0});
    BlurredMask* const blurred = radius > 0 ? Blurred(radius) : nullptr;
    pixman_image_t* const stage_mask = blurred ? blurred->mask.Get() : mask->mask.Get();
    ScaledPicture& scaled = blurred ? blurred->scaled : scaled_mask_;
    for (const StageOffset& offset : OffsetsOf(stage, storage)) {
      // Taking off the radius makes up for the border that Blurred adds, which keeps the blurred
      // shape centred on the sharp one.
      DrawPlaced(target, stage_mask, scaled, ink_left + offset.x - radius, ink_top + offset.y - radius, place,
                 stage.color, alpha);
    }
  }
  DrawPlaced(target, mask->mask.Get(), scaled_mask_, ink_left, ink_top, place, place.color, place.alpha);
}

}  // namespace platform::lattice

namespace platform {

// The caller receives the new object's reference through Detach and must release it.
HRESULT LatticeCreateTextContent(ILatticeTextContent** content) {
  if (!content) {
    return E_POINTER;
  }
  *content = MakeRef<lattice::TextContent>().Detach();
  return S_OK;
}

}  // namespace platform
