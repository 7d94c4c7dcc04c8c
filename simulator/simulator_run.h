#pragma once

// One run of the simulator, from the parsed command line to the exit status: the data folder, the
// clock, the phone's set-up, and then a script, the desktop window, or the headless tour.

#include "simulator/options.h"

namespace simulator {

int RunSimulator(const Options& options);

}  // namespace simulator
