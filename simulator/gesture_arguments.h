#pragma once

// How a gesture record's 64-bit arguments word is laid out, as the platform delivers it.
//
// High 32 bits (scroll gestures and the last pan of a flick): bits 0-15 the speed in pixels a second,
// bits 16-19 the direction of the finger's movement, bits 20-31 its angle. Low 32 bits (pans): the
// movement since the previous pan, horizontal in the high 16 bits and vertical in the low 16, each a
// signed 16-bit number of pixels.

#include <cstdint>

#include "platform/base/types.h"

namespace simulator {

// Which way the finger moved.
enum class FingerDirection : platform::DWORD {
  kNone = 0,
  kUp = 1,
  kRight = 2,
  kDown = 3,
  kLeft = 4,
};

constexpr int kArgumentsHighShift = 32;
constexpr platform::DWORD kSpeedMask = 0xFFFFu;
constexpr int kDirectionShift = 16;
constexpr platform::DWORD kDirectionMask = 0xFu;
constexpr int kAngleShift = 20;
constexpr platform::DWORD kAngleMask = 0xFFFu;
// The angle counts this many steps to a full turn, counter-clockwise from the right, up being a quarter.
constexpr platform::DWORD kAngleStepsPerTurn = kAngleMask + 1;
// The speed is a positive signed 16-bit number.
constexpr platform::DWORD kMaxSpeed = 0x7FFFu;
constexpr int kPanDeltaXShift = 16;
constexpr std::uint32_t kPanDeltaMask = 0xFFFFu;

struct FlickMotion {
  platform::DWORD speed = 0;  // pixels a second, at most kMaxSpeed
  FingerDirection direction = FingerDirection::kNone;
  platform::DWORD angle = 0;  // below kAngleStepsPerTurn
};

constexpr std::uint64_t PackFlick(const FlickMotion& motion) {
  const std::uint64_t high = (motion.speed & kSpeedMask) |
                             ((static_cast<platform::DWORD>(motion.direction) & kDirectionMask) << kDirectionShift) |
                             ((motion.angle & kAngleMask) << kAngleShift);
  return high << kArgumentsHighShift;
}

constexpr std::uint64_t PackPanDelta(int dx, int dy) {
  const auto x = static_cast<std::uint32_t>(dx) & kPanDeltaMask;
  const auto y = static_cast<std::uint32_t>(dy) & kPanDeltaMask;
  return (std::uint64_t{x} << kPanDeltaXShift) | y;
}

constexpr FlickMotion UnpackFlick(std::uint64_t arguments) {
  const auto high = static_cast<platform::DWORD>(arguments >> kArgumentsHighShift);
  return FlickMotion{high & kSpeedMask, static_cast<FingerDirection>((high >> kDirectionShift) & kDirectionMask),
                     (high >> kAngleShift) & kAngleMask};
}

struct PanDelta {
  int dx = 0;
  int dy = 0;
};

constexpr PanDelta UnpackPanDelta(std::uint64_t arguments) {
  const auto low = static_cast<std::uint32_t>(arguments);
  return PanDelta{static_cast<std::int16_t>(low >> kPanDeltaXShift), static_cast<std::int16_t>(low & kPanDeltaMask)};
}

}  // namespace simulator
