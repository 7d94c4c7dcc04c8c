#pragma once

// A seeded monkey: it drives the phone with random events through the script language, in rounds that
// each end with the home screen stopped. It fails when an event cannot be carried out, when the phone
// stops answering (a watchdog), when a round ends holding more threads, windows, timers, watches, open
// files or memory than the first rounds did, or when at the end the screen does not answer a key. A
// failure prints the script that replays it. UI thread only.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "simulator/phone.h"
#include "simulator/script_runner.h"

namespace simulator {

struct MonkeyRun {
  std::uint64_t seed = 0;
  std::uint64_t events = 0;
  // The command line that sets up the same phone, for the replay script's options line.
  std::string options;
  // Host pictures to copy onto the phone, and whether the media player can start.
  std::vector<std::filesystem::path> pictures;
  bool player = false;
  // Where the replay script is written; it is removed when the run passes.
  std::filesystem::path replay;
};

ExitStatus RunMonkey(Phone& phone, const MonkeyRun& run);

}  // namespace simulator
