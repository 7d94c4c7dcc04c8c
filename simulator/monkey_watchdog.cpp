/*
 * Runs one thread that sleeps until the last beat is limit_ old and then ends the process, unless
 * the destructor stops it first.
 */
#include "simulator/monkey_watchdog.h"

#include <cstdio>
#include <cstdlib>

#include "simulator/script_runner.h"

namespace simulator {

MonkeyWatchdog::MonkeyWatchdog(std::chrono::seconds limit, std::function<void()> report)
    : limit_(limit), report_(std::move(report)), last_beat_(std::chrono::steady_clock::now()) {
  thread_ = std::thread([this] { Watch(); });
}

MonkeyWatchdog::~MonkeyWatchdog() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void MonkeyWatchdog::Beat() {
  const std::lock_guard lock(mutex_);
  last_beat_ = std::chrono::steady_clock::now();
}

void MonkeyWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!ending_) {
    const auto deadline = last_beat_ + limit_;
    if (std::chrono::steady_clock::now() >= deadline) {
      lock.unlock();
      report_();
      // _Exit need not flush the streams, so the report could be lost without this.
      std::fflush(stdout);
      std::fflush(stderr);
      // The phone's thread is stuck: nothing it holds can be given back in order.
      std::_Exit(static_cast<int>(ExitStatus::kFailed));
    }
    // Beat wakes nobody: with a limit of 60 s and a beat at 50, this wakes at 60, finds the
    // deadline at 110 and sleeps again.
    changed_.wait_until(lock, deadline);
  }
}

}  // namespace simulator
