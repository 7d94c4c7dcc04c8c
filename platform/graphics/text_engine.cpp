/*
 * Wraps Pango and cairo to turn font descriptions into shared faces, and text into sizes, prefix
 * widths or 8-bit coverage masks. A face is resolved once and kept in a map; the measuring and
 * layout calls then take it by reference. Text is converted to UTF-8 for Pango, with an offset
 * table leading back to UTF-16 units. One mutex guards the contexts, the face and ratio tables and
 * the mask cache, so Pango work on this state runs one call at a time. Finished masks are shared
 * with callers and outlive their eviction from the cache.
 */
#include "platform/graphics/text_engine.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <mutex>

#include <pango/pangocairo.h>

#include "platform/base/last_error.h"
#include "platform/graphics/font_configuration.h"
#include "platform/graphics/utf16_text.h"

namespace platform {
namespace {

// The em of a font whose description asks for the default size (lfHeight 0).
constexpr int kDefaultCharacterHeight = 13;
// The em at which a face's cell is measured to turn cell heights into ems.
constexpr double kProbeEm = 1000.0;
constexpr LONG kLightestWeight = 100;
constexpr LONG kHeaviestWeight = 1000;
constexpr std::size_t kMaxCachedMasks = 256;

// Lets unique_ptr release Pango objects, which are reference counted by GObject and must not be
// deleted.
struct PangoObject {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using ContextPtr = std::unique_ptr<PangoContext, PangoObject>;
using LayoutPtr = std::unique_ptr<PangoLayout, PangoObject>;

ContextPtr CreateContext(PangoFontMap* map, bool smooth) {
  ContextPtr context(pango_font_map_create_context(map));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  // Glyph outlines stay unhinted, but metrics are rounded to whole pixels, so advances add up in
  // whole pixels.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  // Works with the automatic direction being switched off on each layout: a text that begins with
  // right-to-left letters still sits in a left-to-right paragraph.
  pango_context_set_base_dir(context.get(), PANGO_DIRECTION_LTR);
  return context;
}

std::string FaceName(const LOGFONT& description) {
  // The name may fill the whole array with no terminator; the search then stops at the end of the
  // array.
  const auto end = std::find(description.lfFaceName.begin(), description.lfFaceName.end(), u'\0');
  return ToUtf8(std::u16string_view(description.lfFaceName.data(),
                                    static_cast<std::size_t>(end - description.lfFaceName.begin())))
      .bytes;
}

std::u16string MaskKey(const FontFace& face, std::u16string_view text, const LayoutRequest& request) {
  std::u16string key;
  const auto put = [&key](std::uint64_t value) {
    // Each number becomes four UTF-16 units, low part first. The five numbers thus take a fixed 20
    // units ahead of the text, and no text can be mistaken for part of them.
    for (int shift = 0; shift < 64; shift += 16) {
      key.push_back(static_cast<char16_t>((value >> shift) & 0xFFFFu));
    }
  };
  // The address can stand for the face because the engine's table holds its faces and does not
  // drop them, so an address is not reused by another face.
  put(reinterpret_cast<std::uintptr_t>(&face));
  // The three flags take bits 0 to 2 and the alignment starts at bit 3, so they cannot overlap.
  put((request.single_line ? 1u : 0u) | (request.word_break ? 2u : 0u) | (request.end_ellipsis ? 4u : 0u) |
      (static_cast<unsigned>(request.align) << 3));
  put(static_cast<std::uint32_t>(request.width));
  put(static_cast<std::uint32_t>(request.height));
  put(static_cast<std::uint32_t>(request.underline_index));
  key.append(text);
  return key;
}

}  // namespace

bool IsBoxed(const LayoutRequest& request) {
  // Word breaking is ignored on a single line, so by itself it makes no box there. Callers rely on
  // this same test to know who aligns the text.
  return (request.word_break && !request.single_line) || request.end_ellipsis;
}

struct TextEngine::State {
  std::mutex mutex;
  ContextPtr smooth_context;
  ContextPtr sharp_context;
  std::map<FontFaceKey, std::shared_ptr<FontFace>> faces;
  std::map<std::string, double> cell_per_em;
  // Most recently used first.
  std::list<std::pair<std::u16string, std::shared_ptr<const TextMask>>> masks;
  // Points into the list by iterator. List iterators survive moves and the removal of other
  // entries, so the index stays valid as the order changes.
  std::map<std::u16string, decltype(masks)::iterator> mask_index;

  PangoContext* ContextFor(const FontFace& face) const {
    return face.smooth ? smooth_context.get() : sharp_context.get();
  }

  // Line height (ascent plus descent) for one unit of em, cached by family, weight and style. The
  // caller holds the mutex, because the table is filled here.
  double CellPerEm(const std::string& family, PangoFontDescription* description);
  // Builds a fresh layout on the context that matches the face's smoothing. The caller holds the
  // mutex for as long as it uses the layout.
  LayoutPtr NewLayout(const FontFace& face, const Utf8Text& text, const LayoutRequest& request) const;
};

double TextEngine::State::CellPerEm(const std::string& family, PangoFontDescription* description) {
  const std::string key = family + "/" + std::to_string(pango_font_description_get_weight(description)) + "/" +
                          std::to_string(pango_font_description_get_style(description));
  if (const auto found = cell_per_em.find(key); found != cell_per_em.end()) {
    return found->second;
  }
  // Works on a copy, so the caller's description does not pick up the probe size.
  PangoFontDescription* probe = pango_font_description_copy(description);
  pango_font_description_set_absolute_size(probe, kProbeEm * PANGO_SCALE);
  PangoFontMetrics* metrics = pango_context_get_metrics(smooth_context.get(), probe, nullptr);
  const double cell =
      static_cast<double>(pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
      PANGO_SCALE;
  pango_font_metrics_unref(metrics);
  pango_font_description_free(probe);
  // The fallback of 1.0 keeps the ratio above zero, as the caller divides by it.
  const double ratio = cell > 0 ? cell / kProbeEm : 1.0;
  cell_per_em.emplace(key, ratio);
  return ratio;
}

LayoutPtr TextEngine::State::NewLayout(const FontFace& face, const Utf8Text& text, const LayoutRequest& request) const {
  LayoutPtr layout(pango_layout_new(ContextFor(face)));
  pango_layout_set_auto_dir(layout.get(), FALSE);
  pango_layout_set_font_description(layout.get(), face.Description());
  pango_layout_set_text(layout.get(), text.bytes.data(), static_cast<int>(text.bytes.size()));
  pango_layout_set_single_paragraph_mode(layout.get(), request.single_line ? TRUE : FALSE);

  PangoAttrList* attributes = pango_attr_list_new();
  if (face.underline) {
    pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  }
  if (face.strike_out) {
    pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
  }
  // The offsets hold one entry more than there are units, so a text of 4 units accepts indexes 0
  // to 3. A mark that lies beyond the cut text is dropped here.
  if (request.underline_index >= 0 && static_cast<std::size_t>(request.underline_index) + 1 < text.offsets.size()) {
    PangoAttribute* mnemonic = pango_attr_underline_new(PANGO_UNDERLINE_LOW);
    const auto index = static_cast<std::size_t>(request.underline_index);
    // Pango attributes cover byte ranges, so the UTF-16 index goes through the offset table. After
    // a two-byte letter, index 1 becomes byte 2.
    mnemonic->start_index = static_cast<guint>(text.offsets[index]);
    mnemonic->end_index = static_cast<guint>(text.offsets[std::min(index + 1, text.offsets.size() - 1)]);
    pango_attr_list_insert(attributes, mnemonic);
  }
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);

  if (!IsBoxed(request)) {
    return layout;  // a width would make Pango break lines; the caller aligns the one block
  }
  // Negative values must not get through: Pango reads a width of -1 as no width at all, and a
  // negative height further down as a number of lines.
  pango_layout_set_width(layout.get(), std::clamp(request.width, 0, kMaxLayoutExtent) * PANGO_SCALE);
  if (request.word_break && !request.single_line) {
    // Breaks between words where it can, and inside a word that is wider than the line by itself.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  if (request.end_ellipsis) {
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    // Wrapped text is limited by height, so the ellipsis falls on the last line that fits rather
    // than on the first.
    if (!request.single_line && request.word_break) {
      pango_layout_set_height(layout.get(), std::clamp(request.height, 0, kMaxLayoutExtent) * PANGO_SCALE);
    }
  }
  switch (request.align) {
    case LayoutRequest::Align::kLeft:
      pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
      break;
    case LayoutRequest::Align::kCenter:
      pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
      break;
    case LayoutRequest::Align::kRight:
      pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
      break;
  }
  return layout;
}

TextEngine* TextEngine::Get() {
  // The static initialiser runs once, even with several threads calling. A missing font map is
  // remembered too, so later calls do not try again but still set the error each time.
  static TextEngine* const engine = []() -> TextEngine* {
    PangoFontMap* map = PrivateFontMap();
    if (!map) {
      return nullptr;
    }
    auto state = std::make_unique<State>();
    state->smooth_context = CreateContext(map, true);
    state->sharp_context = CreateContext(map, false);
    return new TextEngine(std::move(state));  // lives for the process, as the font map does
  }();
  if (!engine) {
    SetLastError(ERROR_FILE_NOT_FOUND);
  }
  return engine;
}

TextEngine::TextEngine(std::unique_ptr<State> state) : state_(std::move(state)) {}
TextEngine::~TextEngine() = default;

std::shared_ptr<const FontFace> TextEngine::Face(const LOGFONT& description) {
  FontFaceKey key;
  key.family = ResolveFontFamily(FaceName(description));
  key.height = description.lfHeight;
  // Values are normalised before the lookup, so descriptions that mean the same share one face: an
  // unset weight becomes normal, and others are held between 100 and 1000.
  key.weight = description.lfWeight == FW_DONTCARE ? FW_NORMAL
                                                   : std::clamp(description.lfWeight, kLightestWeight, kHeaviestWeight);
  key.italic = description.lfItalic != 0;
  key.underline = description.lfUnderline != 0;
  key.strike_out = description.lfStrikeOut != 0;
  // Any quality other than the explicit non-antialiased one gives smooth glyphs.
  key.smooth = description.lfQuality != NONANTIALIASED_QUALITY;

  std::lock_guard lock(state_->mutex);
  if (const auto found = state_->faces.find(key); found != state_->faces.end()) {
    return found->second;
  }
  PangoFontDescription* pango_description = pango_font_description_new();
  pango_font_description_set_family(pango_description, key.family.c_str());
  pango_font_description_set_weight(pango_description, static_cast<PangoWeight>(key.weight));
  pango_font_description_set_style(pango_description, key.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  double em = kDefaultCharacterHeight;
  // A negative height is the em itself, so -16 gives 16. A positive height is the whole cell: with
  // a ratio of 1.25, a height of 20 also gives an em of 16. Family, weight and style must be set
  // by now, since the ratio depends on them.
  if (key.height < 0) {
    em = static_cast<double>(-key.height);
  } else if (key.height > 0) {
    em = key.height / state_->CellPerEm(key.family, pango_description);
  }
  pango_font_description_set_absolute_size(pango_description, em * PANGO_SCALE);

  auto face = std::make_shared<FontFace>(pango_description);
  face->underline = key.underline;
  face->strike_out = key.strike_out;
  face->smooth = key.smooth;
  PangoFontMetrics* metrics = pango_context_get_metrics(state_->ContextFor(*face), pango_description, nullptr);
  // Rounded up, so that a fraction of a pixel is not cut off: 12.3 becomes 13.
  face->ascent = PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(metrics));
  face->descent = PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(metrics));
  pango_font_metrics_unref(metrics);
  state_->faces.emplace(key, face);
  return face;
}

TextBox TextEngine::Measure(const FontFace& face, std::u16string_view text) {
  const Utf8Text utf8 = ToUtf8(text.substr(0, kMaxLayoutCharacters));
  std::lock_guard lock(state_->mutex);
  // A default request, the same as for the prefix widths, so both measure the text under the same
  // layout settings.
  const LayoutPtr layout = state_->NewLayout(face, utf8, LayoutRequest{});
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  return TextBox{logical.width, logical.height};
}

std::vector<int> TextEngine::PrefixWidths(const FontFace& face, std::u16string_view text) {
  text = text.substr(0, kMaxLayoutCharacters);
  const Utf8Text utf8 = ToUtf8(text);
  std::vector<int> widths(text.size(), 0);
  std::lock_guard lock(state_->mutex);
  const LayoutPtr layout = state_->NewLayout(face, utf8, LayoutRequest{});
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A prefix ending between the halves of a surrogate pair is not valid text. For a pair at
    // units 3 and 4, unit 3 is skipped and the width measured at unit 4 is stored for both.
    if (i + 1 < text.size() && !StartsCharacter(text, i + 1)) {
      continue;  // the width comes with the pair's second unit
    }
    const std::size_t end = utf8.offsets[i + 1];
    // Each prefix is shaped afresh rather than summed from glyph widths, because ligatures and
    // joined letters change width with what follows. The layout keeps its font and settings; only
    // the text is replaced.
    pango_layout_set_text(layout.get(), utf8.bytes.data(), static_cast<int>(end));
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    widths[i] = logical.width;
    if (!StartsCharacter(text, i)) {
      widths[i - 1] = logical.width;
    }
  }
  return widths;
}

std::shared_ptr<const TextMask> TextEngine::Layout(const FontFace& face, std::u16string_view text,
                                                   const LayoutRequest& request) {
  text = text.substr(0, kMaxLayoutCharacters);
  const std::u16string key = MaskKey(face, text, request);
  std::lock_guard lock(state_->mutex);
  if (const auto found = state_->mask_index.find(key); found != state_->mask_index.end()) {
    // A hit moves to the front without copying, which leaves the stored iterator valid and puts
    // the entry last in line for eviction.
    state_->masks.splice(state_->masks.begin(), state_->masks, found->second);
    return found->second->second;
  }
  const LayoutPtr layout = state_->NewLayout(face, ToUtf8(text), request);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), &ink, &logical);

  auto mask = std::make_shared<TextMask>();
  mask->box = TextBox{logical.width, logical.height};
  // The mask covers both the ink and the logical box, as slanted or overhanging glyphs can leave
  // the box. Ink from -2 to 38 with a box from 0 to 40 gives a mask starting at -2 and 42 wide.
  // The far edges are capped to bound the memory used.
  const int left = std::min(ink.x, logical.x);
  const int top = std::min(ink.y, logical.y);
  const int right = std::min(std::max(ink.x + ink.width, logical.x + logical.width), left + kMaxLayoutExtent);
  const int bottom = std::min(std::max(ink.y + ink.height, logical.y + logical.height), top + kMaxLayoutExtent);
  mask->box_left = logical.x;
  mask->box_top = logical.y;
  mask->mask_left = left;
  mask->mask_top = top;
  // Empty text can have no width, and at least one pixel keeps the surface and the image from
  // being empty.
  mask->mask_width = std::max(right - left, 1);
  mask->mask_height = std::max(bottom - top, 1);

  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, mask->mask_width);
  // Zeroed, so pixels that no glyph touches have no coverage. The cairo stride is a multiple of
  // four, so the division into 32-bit units is exact.
  mask->pixels.assign(
      static_cast<std::size_t>(stride) * static_cast<std::size_t>(mask->mask_height) / sizeof(std::uint32_t), 0);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(mask->pixels.data()), CAIRO_FORMAT_A8,
                                          mask->mask_width, mask->mask_height, stride);
  cairo_t* cairo = cairo_create(surface);
  // Moves the mask's top left corner to the origin, so ink at negative positions lands inside the
  // surface.
  cairo_translate(cairo, -left, -top);
  pango_cairo_show_layout(cairo, layout.get());
  cairo_destroy(cairo);
  // Drawing must have reached the memory before pixman reads it. Surface and image both refer to
  // this buffer, so it must not be resized from here on.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  mask->mask = PixmanImage(
      pixman_image_create_bits(PIXMAN_a8, mask->mask_width, mask->mask_height, mask->pixels.data(), stride));

  state_->masks.emplace_front(key, mask);
  state_->mask_index[key] = state_->masks.begin();
  // The new entry goes in first, so the 257th pushes out the least recently used one. The index
  // entry is erased before the list node, because the key is read from that node.
  if (state_->masks.size() > kMaxCachedMasks) {
    state_->mask_index.erase(state_->masks.back().first);
    state_->masks.pop_back();
  }
  return mask;
}

}  // namespace platform
