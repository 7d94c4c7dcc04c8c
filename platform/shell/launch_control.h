#pragma once

// The launch service's control face, for the simulator and the tests: this platform starts no program,
// it records each launch and tells the shell, which shows it.

#include <functional>
#include <string>

namespace platform {

struct LaunchRecord {
  std::u16string target;
  std::u16string arguments;
  int show = 0;
  friend bool operator==(const LaunchRecord&, const LaunchRecord&) = default;
};

// Called on the launching thread for each launch, outside the service's lock; an empty function removes
// it. Without an observer a launch still succeeds and goes nowhere.
void SetLaunchObserver(std::function<void(const LaunchRecord&)> observer);

}  // namespace platform
