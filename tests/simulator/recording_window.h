#pragma once

// A top-level window for the simulator's tests that takes what was posted to it and describes each
// message: mouse messages with their window point, gestures with their record.

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/windowing/messages.h"

namespace simulator::fixtures {

struct Delivered {
  platform::UINT message = 0;
  platform::WPARAM wparam = 0;
  platform::POINT point;  // window coordinates for mouse messages, screen coordinates for gestures
  platform::DWORD gesture = 0;
  platform::DWORD flags = 0;
  platform::DWORD time = 0;
  std::uint64_t arguments = 0;
};

class RecordingWindow {
 public:
  // A visible top-level window over `rect` (screen coordinates).
  explicit RecordingWindow(platform::RECT rect);
  ~RecordingWindow();
  RecordingWindow(const RecordingWindow&) = delete;
  RecordingWindow& operator=(const RecordingWindow&) = delete;

  platform::HWND Window() const { return window_; }
  // Everything posted to any window of this thread so far that was meant for this one, in order; gesture
  // records are read and closed. Paints and other messages are left out.
  std::vector<Delivered> Take();

 private:
  platform::HWND window_;
};

}  // namespace simulator::fixtures
