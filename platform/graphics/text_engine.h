#pragma once

// Lays out and measures text with the packaged fonts. Pango and fontconfig here read only the
// platform's own font configuration, which names the packaged font files, so that text looks the same on
// every machine. Laid-out text is kept as an alpha mask, so that drawing the same text again composites
// the mask without laying it out. Any thread; one lock serialises the engine.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/graphics/font_face.h"
#include "platform/graphics/pixman_images.h"

namespace platform {

// The bounds on what one layout takes, so that a caller cannot make the engine allocate without limit.
constexpr std::size_t kMaxLayoutCharacters = 4096;
constexpr int kMaxLayoutExtent = 8192;

struct TextBox {
  int width = 0;
  int height = 0;
};

// How a text is laid out: its lines and where they break.
struct LayoutRequest {
  enum class Align { kLeft, kCenter, kRight };
  bool single_line = true;
  bool word_break = false;
  bool end_ellipsis = false;
  Align align = Align::kLeft;
  // The box the lines break, align and are shortened in; used only when the layout is boxed.
  int width = 0;
  int height = 0;
  // The UTF-16 index of a character to underline (a mnemonic), or -1.
  int underline_index = -1;
};

// Whether the lines break, align and shorten inside the request's box; otherwise the text is one block
// that the caller places.
bool IsBoxed(const LayoutRequest& request);

// A laid-out text: its logical box and its pixels as an alpha mask, both placed relative to the layout's
// origin, the top left corner of the box it was laid out in (ink can reach outside the logical box).
struct TextMask {
  TextBox box;
  int box_left = 0;
  int box_top = 0;
  int mask_left = 0;
  int mask_top = 0;
  int mask_width = 0;
  int mask_height = 0;
  std::vector<std::uint32_t> pixels;
  PixmanImage mask;
};

class TextEngine {
 public:
  // The engine, made on first use; null (last error set) when the packaged fonts cannot be found.
  static TextEngine* Get();

  std::shared_ptr<const FontFace> Face(const LOGFONT& description);
  // One line, no wrapping, without drawing.
  TextBox Measure(const FontFace& face, std::u16string_view text);
  // The width of each prefix of the text that ends at a character boundary: widths[i] is the extent
  // of the first i + 1 UTF-16 units (both units of a pair share one value).
  std::vector<int> PrefixWidths(const FontFace& face, std::u16string_view text);
  std::shared_ptr<const TextMask> Layout(const FontFace& face, std::u16string_view text, const LayoutRequest& request);

  struct State;

 private:
  explicit TextEngine(std::unique_ptr<State> state);
  ~TextEngine();

  std::unique_ptr<State> state_;
};

}  // namespace platform
