#pragma once

// The three display styles a phone can be set up with, and what differs between them for the shell.

#include <optional>
#include <string_view>

namespace simulator {

enum class Style { kSlate, kQuartz, kLumen };

// "slate", "quartz", "lumen" as the command line spells them; nothing for another word.
std::optional<Style> StyleFromName(std::string_view name);
// The name the home screen reads from its "DisplayStyle" setting: "Slate", "Quartz", "Lumen".
std::u16string_view DisplayStyleName(Style style);

}  // namespace simulator
