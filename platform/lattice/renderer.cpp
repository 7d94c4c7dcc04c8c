/*
 * Collect flattens the element tree into a back-to-front display list, and Draw paints that list
 * inside each damaged rectangle. Visit hands origin, clip, scale, visibility and shown state from
 * parent to child, and compares each result with the state recorded on the element to find damage.
 * The list holds raw element and content pointers, so those objects must stay alive from Collect
 * until Draw has finished.
 */
#include "platform/lattice/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/pixman_images.h"
#include "platform/lattice/element.h"
#include "platform/lattice/solid_cache.h"

namespace platform::lattice {
namespace {

constexpr DWORD kBackground = 0x000000;
constexpr double kFullAlpha = 255.0;

double Fraction(LatticeValue value) {
  return std::clamp(static_cast<double>(value) / kLatticeOne, 0.0, 1.0);
}

// Floors instead of truncating, so positions left of or above the origin round the same way as
// others: -0.5 becomes -1, not 0.
LONG Scaled(LatticeValue value, double scale) {
  return static_cast<LONG>(std::floor(static_cast<double>(value) / kLatticeOne * scale));
}

bool Contains(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

void Renderer::Collect(Element& root, DamageList& damage) {
  items_.clear();
  Context context;
  const PropertyValues& values = root.Values();
  context.clip = RECT{0, 0, values[Slot(PropertyIndex::kWidth)] >> 16, values[Slot(PropertyIndex::kHeight)] >> 16};
  Visit(root, context, damage);
}

void Renderer::Visit(Element& element, const Context& context, DamageList& damage) {
  const PropertyValues& values = element.Values();
  const LONG left = context.origin_x + Scaled(values[Slot(PropertyIndex::kX)], context.scale_x);
  const LONG top = context.origin_y + Scaled(values[Slot(PropertyIndex::kY)], context.scale_y);
  // The size is floored separately from the position, so an element keeps its pixel size while it
  // moves by fractions of a pixel.
  const RECT rect{left, top, left + Scaled(values[Slot(PropertyIndex::kWidth)], context.scale_x),
                  top + Scaled(values[Slot(PropertyIndex::kHeight)], context.scale_y)};
  const bool shown = context.shown && (element.GetFlags() & kLatticeShown) != 0;
  // Visibility multiplies down the tree, while opacity affects this element alone. With visibility
  // 0.5 here and 0.5 from the parent, full opacity gives an alpha of lround(63.75) = 64.
  const double visibility = context.visibility * Fraction(values[Slot(PropertyIndex::kVisibility)]);
  const auto alpha =
      static_cast<BYTE>(std::lround(Fraction(values[Slot(PropertyIndex::kOpacity)]) * visibility * kFullAlpha));
  ContentBase* const content = element.Content();
  const bool draws = shown && alpha > 0 && (content || element.HasColor());

  DrawnState state;
  state.rect = rect;
  state.bounds = draws ? Intersect(rect, context.clip) : RECT{};
  // An element with nothing to show falls back to the default state, so changes to it while it is
  // hidden or clipped away cause no damage.
  if (IsEmpty(state.bounds)) {
    state = DrawnState{};
  } else {
    state.alpha = alpha;
    state.color = element.Color();
    state.flags = element.GetFlags();
    state.filled = content == nullptr;
    state.transformed = element.IsSizeAnimating() || context.scale_x != 1.0 || context.scale_y != 1.0;
    state.content = content;
    state.content_version = content ? content->Version() : 0;
  }
  DrawnState& drawn = element.Drawn();
  // Both places need repainting: the old bounds to uncover what lies behind, the new ones to show
  // the element.
  if (!(state == drawn)) {
    damage.Add(drawn.bounds);
    damage.Add(state.bounds);
    drawn = state;
  }
  // Added before the children are visited, so that they follow in the list and paint over their
  // parent.
  if (!IsEmpty(state.bounds)) {
    items_.push_back(DisplayItem{&element, content,
                                 DrawPlace{rect, state.bounds, alpha, state.color, state.flags, state.transformed,
                                           context.scale_x, context.scale_y}});
  }

  Context inner;
  inner.origin_x = rect.left;
  inner.origin_y = rect.top;
  // Without clipping to this rectangle, children are still held to the clip this element
  // inherited.
  inner.clip = (element.GetFlags() & kLatticeNoClip) != 0 ? context.clip : Intersect(context.clip, rect);
  inner.visibility = visibility;
  inner.scale_x = context.scale_x * element.ChildScale(PropertyIndex::kWidth);
  inner.scale_y = context.scale_y * element.ChildScale(PropertyIndex::kHeight);
  inner.shown = shown;
  const auto& children = element.Children();
  // Walked from last to first, which leaves the first child frontmost among its siblings.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Visit(**it, inner, damage);
  }
}

bool Renderer::Covers(const DisplayItem& item, const RECT& area) const {
  if (item.place.alpha != kOpaqueAlpha || !Contains(item.place.clip, area)) {
    return false;
  }
  return item.content ? item.content->IsOpaque(item.place) : true;
}

void Renderer::DrawItem(const DisplayItem& item, pixman_image_t* target, const RECT& area) {
  DrawPlace place = item.place;
  place.clip = Intersect(place.clip, area);
  if (IsEmpty(place.clip)) {
    return;
  }
  if (item.content) {
    item.content->Draw(*item.element, target, place);
    return;
  }
  // An opaque colour can replace the target outright, so blending is kept for partial alpha.
  const pixman_op_t op = place.alpha == kOpaqueAlpha ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
  pixman_image_composite32(op, SolidColor(place.color, place.alpha), nullptr, target, 0, 0, 0, 0, place.clip.left,
                           place.clip.top, RectWidth(place.clip), RectHeight(place.clip));
}

void Renderer::Draw(pixman_image_t* target, const DamageList& damage) {
  for (const RECT& area : damage.Rects()) {
    std::size_t first = 0;
    bool covered = false;
    // Searches from the front, because whatever lies behind a covering item would be painted over
    // anyway. Testing before decrementing ends the unsigned loop after index 0.
    for (std::size_t i = items_.size(); i-- > 0;) {
      if (Covers(items_[i], area)) {
        first = i;
        covered = true;
        break;
      }
    }
    // With no covering item, pixels of the last frame could show through, so the area starts from
    // the background.
    if (!covered) {
      pixman_image_composite32(PIXMAN_OP_SRC, SolidColor(kBackground, kOpaqueAlpha), nullptr, target, 0, 0, 0, 0,
                               area.left, area.top, RectWidth(area), RectHeight(area));
    }
    for (std::size_t i = first; i < items_.size(); ++i) {
      DrawItem(items_[i], target, area);
    }
  }
}

}  // namespace platform::lattice
