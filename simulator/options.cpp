/*
 * Turns the arguments into Options in two passes. CLI11 first fills local strings and checks what
 * it can by itself; then the strings are converted, the screen's default is taken from the style,
 * and optional fields are set only for options that were given. Either pass can end the program
 * with a status for the caller.
 */
#include "simulator/options.h"

#include <CLI/CLI.hpp>

#include "simulator/script_runner.h"

namespace simulator {

std::optional<Options> ParseOptions(int argc, char** argv, int* status) {
  CLI::App app("A phone to run the home screen on: in a desktop window, or from a script.", "atrium-sim");
  std::string style = "slate";
  std::string screen;
  std::string data;
  std::string script;
  Options options;
  app.add_option("--style", style, "Display style whose default settings a new phone gets")
      ->check(CLI::IsMember({"slate", "quartz", "lumen"}))
      ->default_str("slate");
  app.add_option("--screen", screen, "240x320 (96 pixels per inch) or 480x800 (192), or either turned")
      ->default_str("480x800, for Lumen 240x320");
  app.add_option("--zoom", options.zoom, "Pixels of the desktop window per pixel of the phone")
      ->check(CLI::Range(1, kMaxZoom));
  app.add_option("--data", data, "Folder that keeps the phone's registry, stores and files");
  CLI::Option* script_option =
      app.add_option("--script", script, "Script to run, - for standard input; the home screen starts stopped");
  // Kept apart from options.monkey, so that seed 0 on the command line still differs from no
  // monkey run.
  std::uint64_t monkey = 0;
  options.monkey_events = kDefaultMonkeyEvents;
  CLI::Option* monkey_option =
      app.add_option("--monkey", monkey, "Drives a new phone headless with the random events of this seed")
          ->excludes(script_option);
  // Refused without --monkey, as the count means nothing on its own.
  app.add_option("--events", options.monkey_events, "How many events the monkey plays")
      ->needs(monkey_option)
      ->default_str(std::to_string(kDefaultMonkeyEvents));
  app.add_flag("--headless", options.headless, "No window; the manual clock, so every run gives the same output");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Prints the help or the error message, and gives 0 for help.
    const int code = app.exit(error);
    *status = code == 0 ? 0 : static_cast<int>(ExitStatus::kBadInput);
    return std::nullopt;
  }
  // The IsMember check above has let through only the three style names, so there is a value to
  // take.
  options.style = *StyleFromName(style);
  options.style_given = app.count("--style") > 0;
  if (app.count("--monkey") > 0) {
    options.monkey = monkey;
  }
  // Needs the style, so it comes after the style's conversion; a --screen below replaces it.
  options.mode = DefaultScreen(options.style);
  if (!screen.empty()) {
    const std::optional<ScreenMode> mode = ScreenModeFromText(screen);
    if (!mode) {
      std::fprintf(stderr, "--screen: %s is not 240x320, 480x800 or either turned\n", screen.c_str());
      *status = static_cast<int>(ExitStatus::kBadInput);
      return std::nullopt;
    }
    options.mode = *mode;
    options.screen_given = true;
  }
  if (!data.empty()) {
    options.data = data;
  }
  if (!script.empty()) {
    options.script = script;
  }
  return options;
}

}  // namespace simulator
