#include "framework/controls/lists/key_repeat.h"

namespace framework {
namespace {

// The share of the first duration taken off per held millisecond.
constexpr float kAccelerationPerMs = 0.0005F;

}  // namespace

float HeldKeyMoveDuration(platform::DWORD held_ms) {
  const float factor = held_ms >= kFullAccelerationMs ? 1.0F : static_cast<float>(held_ms) * kAccelerationPerMs;
  const float duration = kFirstKeyMoveDuration - (kFirstKeyMoveDuration * factor);
  return duration < kShortestKeyMoveDuration ? kShortestKeyMoveDuration : duration;
}

}  // namespace framework
