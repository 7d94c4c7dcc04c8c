#pragma once

// Setting a phone up: the shell's own settings, a style's default settings and the sample content. The
// style's settings and the sample content are scripts in the system folder's "simulator" folder,
// "<style>.script" and "sample.script"; a missing one is skipped.

#include <filesystem>
#include <optional>
#include <string>

#include "simulator/phone.h"
#include "simulator/script_runner.h"
#include "simulator/style.h"

namespace simulator {

// The style the phone's "DisplayStyle" setting names; nothing when it names none.
std::optional<Style> InstalledStyle();

// The Today item, the Today soft keys and the display style, then the style's defaults script.
ExitStatus InstallStyleDefaults(Phone& phone, Style style, const std::filesystem::path& system_folder);
ExitStatus InstallSampleContent(Phone& phone, const std::filesystem::path& system_folder);

}  // namespace simulator
