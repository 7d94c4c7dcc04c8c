#pragma once

// The simulator's command line.

#include <filesystem>
#include <optional>
#include <string>

#include "simulator/screen_geometry.h"
#include "simulator/style.h"

namespace simulator {

struct Options {
  Style style = Style::kSlate;
  ScreenMode mode;
  int zoom = 1;
  std::optional<std::filesystem::path> data;
  std::optional<std::string> script;  // "-" for standard input
  bool headless = false;
  bool style_given = false;  // --style was on the command line
};

constexpr int kMaxZoom = 4;

// Parses the arguments. Nothing, with the exit status in `status`, when the program should end now:
// 0 after --help, 2 for a bad option (the message is printed).
std::optional<Options> ParseOptions(int argc, char** argv, int* status);

}  // namespace simulator
