#pragma once

// The shell service's control face, for the simulator and the tests; the product never includes it.
//
// This platform starts no program: it records each launch and tells the shell, which shows it. The shell
// (the simulator, or a test) tells the platform how large its windows are, and is told which backgrounds
// the home screen hands its bars. Any thread unless stated.

#include <functional>
#include <string>

#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/windowing/window_types.h"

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

// Sets one of the metrics of shell_metrics.h; false for another metric.
bool SetShellMetric(DWORD metric, DWORD value);
// Forgets every metric, as before the shell told any.
void ClearShellMetrics();

// One call of SHSetWindowBackground: the window it names, its flags, and the bitmap, which the caller
// deletes once the call returns (the shell copies what it keeps).
struct WindowBackground {
  HWND window;
  DWORD flags = 0;
  HBITMAP bitmap;
};

// Called on the calling thread for each accepted SHSetWindowBackground, outside the service's lock; an
// empty function removes it. Without an observer the call succeeds and the picture goes nowhere.
void SetWindowBackgroundObserver(std::function<void(const WindowBackground&)> observer);

}  // namespace platform
