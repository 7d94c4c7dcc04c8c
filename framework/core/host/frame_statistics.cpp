#include "framework/core/host/frame_statistics.h"

#include <algorithm>

#include "platform/base/format.h"

namespace framework {
namespace {

// The library reports hundredths; the overlay shows tenths, rounded.
constexpr std::uint32_t kHundredthsPerTenth = 10;
constexpr std::uint32_t kTenths = 10;
// Frames per second from milliseconds per frame x 100.
constexpr std::uint32_t kFrameTimeToRate = 100000;

}  // namespace

bool FrameStatistics::Advance(platform::DWORD now) {
  const platform::DWORD delta = now - last_tick_;
  last_tick_ = now;
  if (accumulated_ < kSampleInterval) {
    accumulated_ += delta;
    return false;
  }
  return true;
}

void FrameStatistics::Sample(platform::DWORD rate, platform::DWORD frame_time,
                             std::span<char16_t, kFrameStatisticsTextChars> text) {
  const std::uint32_t tenths = (rate + kHundredthsPerTenth / 2) / kHundredthsPerTenth;
  accumulated_ = 0;
  if (++sample_counter_ > kWindowSamples) {
    sample_counter_ = 0;
  }
  if (sample_counter_ == 0 || !sampled_) {
    minimum_ = tenths;
    maximum_ = tenths;
  } else {
    minimum_ = std::min(minimum_, tenths);
    maximum_ = std::max(maximum_, tenths);
  }
  sampled_ = true;
  const std::uint32_t rate_from_time = frame_time == 0 ? 0 : (kFrameTimeToRate + frame_time / 2) / frame_time;
  if (frame_time != 0) {
    platform::StringCchPrintf(text, u"FPS: %u.%01u (%u) Min: %u.%01u Max: %u.%01u", tenths / kTenths, tenths % kTenths,
                              rate_from_time, minimum_ / kTenths, minimum_ % kTenths, maximum_ / kTenths,
                              maximum_ % kTenths);
  } else if (tenths != 0) {
    platform::StringCchPrintf(text, u"FPS: %u.%01u (1000+)", tenths / kTenths, tenths % kTenths);
  } else {
    platform::StringCchPrintf(text, u"FPS");
  }
}

}  // namespace framework
