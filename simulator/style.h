#pragma once

// The three display styles a phone can be set up with, and what differs between them for the shell.

#include <optional>
#include <string_view>

#include "simulator/screen_geometry.h"

namespace simulator {

enum class Style { kSlate, kQuartz, kLumen };

// "slate", "quartz", "lumen" as the command line spells them; nothing for another word.
std::optional<Style> StyleFromName(std::string_view name);
// The name the home screen reads from its "DisplayStyle" setting: "Slate", "Quartz", "Lumen".
std::u16string_view DisplayStyleName(Style style);
// Lumen draws its skin for 240x320 and 320x240 only; the other styles fit every screen.
// The screen a phone of the style starts with unless told: 240 x 320 for Lumen, else 480 x 800.
ScreenMode DefaultScreen(Style style);
bool StyleFitsScreen(Style style, const ScreenMode& mode);
// The line a style prints when the phone starts with it, or nothing.
std::optional<std::string_view> StyleStartNote(Style style);

}  // namespace simulator
