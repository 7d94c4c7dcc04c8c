#pragma once

// The arithmetic of the frame-rate overlay: time gathered between paints, one sample of the element
// library's render statistics a second, and the minimum and maximum over windows of eleven samples.
// A value type; UI thread only.

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/types.h"

namespace framework {

// Units of the overlay's text buffer, terminator included.
constexpr std::size_t kFrameStatisticsTextChars = 260;

class FrameStatistics {
 public:
  // Time gathered before the next sample, in milliseconds.
  static constexpr platform::DWORD kSampleInterval = 1000;
  // A window restarts after this many samples following its first.
  static constexpr std::uint32_t kWindowSamples = 10;

  // Adds the time since the previous update (`now` in tick-count milliseconds, wrapping). True when a
  // second had gathered before and a sample is due now.
  bool Advance(platform::DWORD now);

  // Records one sample from the library's rate (frames per second x 100) and frame time (milliseconds
  // per frame x 100), and writes the overlay's text into `text`. The gathered time restarts.
  void Sample(platform::DWORD rate, platform::DWORD frame_time, std::span<char16_t, kFrameStatisticsTextChars> text);

 private:
  platform::DWORD accumulated_ = 0;
  platform::DWORD last_tick_ = 0;
  std::uint32_t sample_counter_ = 0;
  // Tenths of frames per second.
  std::uint32_t minimum_ = 0;
  std::uint32_t maximum_ = 0;
  bool sampled_ = false;
};

}  // namespace framework
