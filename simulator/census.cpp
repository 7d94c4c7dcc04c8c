#include "simulator/census.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/registry/control.h"
#include "platform/windowing/control.h"
#include "simulator/window_search.h"

namespace simulator {
namespace {

// The process's threads as the system lists them, whoever made them.
std::size_t CountThreads() {
  std::error_code error;
  std::size_t count = 0;
  for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
       task.increment(error)) {
    ++count;
  }
  return count;
}

void Compare(const char* name, std::size_t recorded, std::size_t now, std::string* difference) {
  if (recorded == now) {
    return;
  }
  if (!difference->empty()) {
    *difference += ", ";
  }
  *difference += std::string(name) + " " + std::to_string(now) + " (recorded " + std::to_string(recorded) + ")";
}

}  // namespace

Census TakeCensus() {
  return Census{CountThreads(), CountWindows(), platform::CountThreadTimers(), platform::CountRegistryWatches()};
}

Census TakeCensusAgainst(const Census& recorded) {
  // A platform thread signals its end just before it returns, so for a moment the system may still
  // list it. A count above the recorded one is read again until it settles or a second has passed.
  constexpr auto kSettleStep = std::chrono::milliseconds(10);
  constexpr int kSettleSteps = 100;
  Census now = TakeCensus();
  for (int step = 0; step < kSettleSteps && now.threads > recorded.threads; ++step) {
    std::this_thread::sleep_for(kSettleStep);
    now.threads = CountThreads();
  }
  return now;
}

std::string CensusDifference(const Census& recorded, const Census& now) {
  std::string difference;
  // The record may have caught a thread on its way out, one the platform started for a passing task;
  // only more threads than recorded are held.
  Compare("threads", recorded.threads, std::max(now.threads, recorded.threads), &difference);
  Compare("windows", recorded.windows, now.windows, &difference);
  Compare("timers", recorded.timers, now.timers, &difference);
  Compare("watches", recorded.watches, now.watches, &difference);
  return difference;
}

}  // namespace simulator
