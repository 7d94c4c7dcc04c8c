#pragma once

// A resolved font: the packaged face that stands for a description, at a size in pixels, and its
// metrics. Shared by every font handle of the same face, height, weight, slant and decoration. Read-only
// once made; made and used by the text engine under its lock.

#include <string>
#include <tuple>

#include <pango/pango.h>

#include "platform/base/types.h"

namespace platform {

struct FontFaceKey {
  std::string family;
  LONG height = 0;
  LONG weight = 0;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  bool smooth = true;

  friend bool operator<(const FontFaceKey& a, const FontFaceKey& b) {
    return std::tie(a.family, a.height, a.weight, a.italic, a.underline, a.strike_out, a.smooth) <
           std::tie(b.family, b.height, b.weight, b.italic, b.underline, b.strike_out, b.smooth);
  }
};

class FontFace {
 public:
  explicit FontFace(PangoFontDescription* description) : description_(description) {}
  ~FontFace() { pango_font_description_free(description_); }
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const PangoFontDescription* Description() const { return description_; }

  bool underline = false;
  bool strike_out = false;
  bool smooth = true;
  // Whole pixels above and below the baseline.
  int ascent = 0;
  int descent = 0;

 private:
  PangoFontDescription* description_;
};

}  // namespace platform
