#pragma once

// The simulator's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "simulator/screen_geometry.h"
#include "simulator/style.h"

namespace simulator {

struct Options {
  Style style = Style::kSlate;
  ScreenMode mode;
  bool screen_given = false;  // --screen was on the command line; else mode is the style's default
  int zoom = 1;
  std::optional<std::filesystem::path> data;
  std::optional<std::string> script;  // "-" for standard input
  bool headless = false;
  bool style_given = false;  // --style was on the command line
  // --monkey: the seed of a monkey run, and its number of events.
  std::optional<std::uint64_t> monkey;
  std::uint64_t monkey_events = 0;
};

constexpr std::uint64_t kDefaultMonkeyEvents = 1000;

constexpr int kMaxZoom = 4;

// Parses the arguments. Nothing, with the exit status in `status`, when the program should end now:
// 0 after --help, 2 for a bad option (the message is printed).
std::optional<Options> ParseOptions(int argc, char** argv, int* status);

}  // namespace simulator
