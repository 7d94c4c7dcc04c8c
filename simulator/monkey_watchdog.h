#pragma once

// Watches that the phone keeps answering: unless it is told of progress within the limit, it calls the
// given report on its own thread and ends the process with a failure.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace simulator {

class MonkeyWatchdog {
 public:
  MonkeyWatchdog(std::chrono::seconds limit, std::function<void()> report);
  ~MonkeyWatchdog();
  MonkeyWatchdog(const MonkeyWatchdog&) = delete;
  MonkeyWatchdog& operator=(const MonkeyWatchdog&) = delete;

  // The phone has made progress. Any thread.
  void Beat();

 private:
  void Watch();

  std::chrono::seconds limit_;
  std::function<void()> report_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::chrono::steady_clock::time_point last_beat_;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace simulator
