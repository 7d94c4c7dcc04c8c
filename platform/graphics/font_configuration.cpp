/*
 * Builds one Pango font map on first use from a fontconfig configuration filled with a fixed list
 * of files, and maps requested face names to families in it. The configuration is loaded, made
 * current and then attached to the map, in that order. A failure leaves a null map, which is kept
 * as well: no later call tries again.
 */
#include "platform/graphics/font_configuration.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace platform {
namespace {

constexpr std::array<std::string_view, 9> kFontFiles{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    // Japanese glyphs, for the layouts of a Japanese device.
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
};
// These must match the family names inside the files above; a bold file shares the family of its
// regular one.
constexpr std::array<std::string_view, 6> kFamilies{"DejaVu Sans",  "DejaVu Sans Light", "DejaVu Sans Mono",
                                                    "DejaVu Serif", "IPAGothic",         "IPAPGothic"};

// The packaged faces have no italic files: slant the upright ones when italic is asked for.
constexpr const char* kSyntheticSlant = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="slant" compare="eq"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name>
        <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
      </times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
</fontconfig>
)";

FcConfig* CreatePrivateConfig() {
  FcConfig* config = FcConfigCreate();
  if (!config) {
    return nullptr;
  }
  // The rule shears upright glyphs by 0.2: a point 10 pixels above the baseline moves 2 pixels to
  // the right. It applies where the font found is roman and the pattern asked for another slant.
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kSyntheticSlant), FcFalse);
  bool any = false;
  for (const std::string_view file : kFontFiles) {
    const std::string path(file);
    // The call stands before `|| any` so that each file is tried; the other way round, the first
    // success would skip the rest. One readable file is enough.
    any = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())) == FcTrue || any;
  }
  if (!any || !FcConfigSetCurrent(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

PangoFontMap* CreateFontMap() {
  FcConfig* config = CreatePrivateConfig();
  if (!config) {
    return nullptr;
  }
  // The FreeType backend gives a fontconfig-based map, which the cast below needs.
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!map) {
    return nullptr;
  }
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  return map;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both ends makes names of different length unequal, so "DejaVu Sans" does not match
  // "DejaVu Sans Mono".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

PangoFontMap* PrivateFontMap() {
  static PangoFontMap* const map = CreateFontMap();
  return map;
}

std::string ResolveFontFamily(std::string_view requested_face) {
  const auto found = std::find_if(kFamilies.begin(), kFamilies.end(),
                                  [&](std::string_view family) { return EqualsIgnoringCase(family, requested_face); });
  return std::string(found == kFamilies.end() ? kDefaultFontFamily : *found);
}

}  // namespace platform
