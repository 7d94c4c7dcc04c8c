/*
 * Fills a new phone's registry and then runs scripts on it. InstallStyleDefaults writes the fixed
 * settings and the style's name, then plays that style's script; InstalledStyle later reads the
 * name back. The sample content is one more script, run the same way. The status returned is that
 * of the script.
 */
#include "simulator/phone_setup.h"

#include <array>
#include <fstream>
#include <sstream>

#include "platform/base/case_compare.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"
#include "simulator/home_screen.h"
#include "simulator/phone_stores.h"
#include "simulator/shell_windows.h"

namespace simulator {
namespace {

constexpr char16_t kSettingsKey[] = u"Software\\Zerizozed\\Plaza";
constexpr char16_t kDisplayStyleValue[] = u"DisplayStyle";
// The size of the buffer that InstalledStyle reads the name into.
constexpr std::size_t kStyleNameChars = 32;
constexpr char kScriptFolder[] = "simulator";
constexpr char kSampleScript[] = "sample.script";

// The Today screen's own soft keys, which the home screen replaces while it runs.
constexpr char16_t kSoftKey1Label[] = u"Start";
constexpr char16_t kTodaySoftKey1Command[] = u":MSSTARTMENU";
constexpr char16_t kSoftKey2Label[] = u"Contacts";
constexpr char16_t kTodaySoftKey2Command[] = u":MSCONTACTS";

// Each style needs a row here; one without a row would get the registry settings but no script,
// and still report success.
constexpr std::array<std::pair<Style, const char*>, 3> kStyleScripts = {{
    {Style::kSlate, "slate.script"},
    {Style::kQuartz, "quartz.script"},
    {Style::kLumen, "lumen.script"},
}};

// Reads the whole file before running it. A file that cannot be opened counts as success, which
// makes the scripts optional. The runner also gets the file's name and its folder.
ExitStatus RunScriptFile(Phone& phone, const std::filesystem::path& file) {
  std::ifstream input(file);
  if (!input) {
    return ExitStatus::kSuccess;
  }
  std::stringstream text;
  text << input.rdbuf();
  ScriptRunner runner(phone, file.string(), file.parent_path());
  return runner.RunScript(text.str());
}

}  // namespace

std::optional<Style> InstalledStyle() {
  std::array<platform::WCHAR, kStyleNameChars> name{};
  // A setting that cannot be read gives no style, the same as a name that matches none.
  if (platform::Failed(
          platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kDisplayStyleValue, name))) {
    return std::nullopt;
  }
  for (const Style style : {Style::kSlate, Style::kQuartz, Style::kLumen}) {
    // Case is ignored, so a name written by hand in other capitals still matches.
    if (platform::CompareNoCase(name.data(), DisplayStyleName(style)) == 0) {
      return style;
    }
  }
  return std::nullopt;
}

// The settings are written before the script runs, so a script that sets the same values has the
// last word.
ExitStatus InstallStyleDefaults(Phone& phone, Style style, const std::filesystem::path& system_folder) {
  InstallMessagingDefaults();
  platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kTodayItemKey, kTodayItemLibraryValue,
                              kDefaultTodayItemLibrary);
  // These are the labels and commands in place while the home screen is not running.
  platform::RegistrySetString(platform::HKEY_CURRENT_USER, kTodaySoftKey1Key, u"", kSoftKey1Label);
  platform::RegistrySetString(platform::HKEY_CURRENT_USER, kTodaySoftKey1Key, kSoftKeyCommandValue,
                              kTodaySoftKey1Command);
  platform::RegistrySetString(platform::HKEY_CURRENT_USER, kTodaySoftKey2Key, u"", kSoftKey2Label);
  platform::RegistrySetString(platform::HKEY_CURRENT_USER, kTodaySoftKey2Key, kSoftKeyCommandValue,
                              kTodaySoftKey2Command);
  // Stores the name in the form that InstalledStyle compares with, so the style can be found again
  // from the registry.
  platform::RegistrySetString(platform::HKEY_LOCAL_MACHINE, kSettingsKey, kDisplayStyleValue, DisplayStyleName(style));
  for (const auto& [script_style, file] : kStyleScripts) {
    // For kSlate this runs "slate.script" from the "simulator" folder and returns its status, so
    // at most one style script is played.
    if (script_style == style) {
      return RunScriptFile(phone, system_folder / kScriptFolder / file);
    }
  }
  return ExitStatus::kSuccess;
}

// Writes no settings of its own; whatever the sample adds comes from its script.
ExitStatus InstallSampleContent(Phone& phone, const std::filesystem::path& system_folder) {
  return RunScriptFile(phone, system_folder / kScriptFolder / kSampleScript);
}

}  // namespace simulator
