#pragma once

// The platform's private font set: a fontconfig configuration that holds only the packaged font files,
// made the process's current configuration so that nothing reads the machine's own.

#include <string>
#include <string_view>

#include <pango/pango.h>

namespace platform {

// The family that stands in for faces the set does not have.
inline constexpr std::string_view kDefaultFontFamily = "DejaVu Sans";

// A font map over the private set, made once; null when none of the packaged files could be read.
// Borrowed for the life of the process.
PangoFontMap* PrivateFontMap();

// The family of the set that the requested face names (ignoring case), else kDefaultFontFamily.
std::string ResolveFontFamily(std::string_view requested_face);

}  // namespace platform
