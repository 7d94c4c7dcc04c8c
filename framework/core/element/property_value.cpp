/*
 * Converts floats to fixed-point and millisecond integers and back, clamping before each cast
 * because C++ leaves the cast of an out-of-range float undefined.
 */
#include "framework/core/element/property_value.h"

#include <cmath>
#include <limits>

namespace framework {
namespace {

constexpr float kPropertyScale = 65536.0F;
constexpr float kMillisecondsPerSecond = 1000.0F;

// Truncates a non-negative float below `limit`; NaN and negative values give 0.
template <typename Integer>
Integer TruncateNonNegative(float value) {
  // Negated so that NaN, which fails every comparison, also ends here.
  if (!(value > 0.0F)) {
    return 0;
  }
  // As a float, the largest 32-bit unsigned value 4294967295 rounds up to 4294967296, so the test
  // below must be >= and not >.
  constexpr auto kLimit = static_cast<float>(std::numeric_limits<Integer>::max());
  if (value >= kLimit) {
    return std::numeric_limits<Integer>::max();
  }
  return static_cast<Integer>(value);
}

}  // namespace

platform::LatticeValue FloatToPropertyValue(platform::LatticePropertyCode code, float value) {
  const float scaled = value * kPropertyScale;
  // For -0.5 the scaled value is -32768: these two codes give 0, while TruncateToInt keeps -32768.
  if (code == platform::kLatticeVisibility || code == platform::kLatticeOpacity) {
    return TruncateNonNegative<platform::LatticeValue>(scaled);
  }
  return TruncateToInt(scaled);
}

float PropertyValueToFloat(platform::LatticeValue value) {
  // Values needing more than 24 significant bits are rounded by the cast.
  return static_cast<float>(value) / kPropertyScale;
}

platform::DWORD SecondsToMilliseconds(float seconds) {
  // In float on purpose: 0.9F * 1000 is 900 there, 899.99... in double.
  const float milliseconds = seconds * kMillisecondsPerSecond;
  return TruncateNonNegative<platform::DWORD>(milliseconds);
}

int TruncateToInt(float value) {
  if (std::isnan(value)) {
    return 0;
  }
  constexpr auto kMax = static_cast<float>(std::numeric_limits<int>::max());
  constexpr auto kMin = static_cast<float>(std::numeric_limits<int>::min());
  if (value >= kMax) {
    return std::numeric_limits<int>::max();
  }
  if (value <= kMin) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

}  // namespace framework
