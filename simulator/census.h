#pragma once

// What the process holds that a stopped home screen must have given back: threads, windows, the UI
// thread's timers and the registry's value watches. UI thread only.

#include <cstddef>
#include <string>

namespace simulator {

struct Census {
  std::size_t threads = 0;
  std::size_t windows = 0;
  std::size_t timers = 0;
  std::size_t watches = 0;
  friend bool operator==(const Census&, const Census&) = default;
};

Census TakeCensus();

// A census to compare with `recorded`: threads that are still leaving are given a moment to go.
Census TakeCensusAgainst(const Census& recorded);

// "threads 3 (recorded 2), timers 1 (recorded 0)": each count that differs, of the threads only one above
// the record; empty when none does.
std::string CensusDifference(const Census& recorded, const Census& now);

}  // namespace simulator
