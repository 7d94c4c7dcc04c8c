/*
 * Packs the two 32-bit halves of a FILETIME into one signed 64-bit count and splits it again; each
 * function undoes the other.
 */
#pragma once

// FILETIME as the 100-nanosecond ticks the call log keeps.

#include <cstdint>

#include "platform/clock/wall_time.h"

namespace platform {

constexpr int kFileTimeHighShift = 32;
constexpr std::uint64_t kFileTimeLowMask = 0xFFFFFFFFu;

constexpr std::int64_t TicksOfFileTime(const FILETIME& time) {
  // Widened before the shift, since a 32-bit value cannot be shifted by 32: high 1 and low 5 give
  // 4294967301.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << kFileTimeHighShift) |
                                   time.dwLowDateTime);
}

constexpr FILETIME FileTimeOfTicks(std::int64_t ticks) {
  const auto bits = static_cast<std::uint64_t>(ticks);
  return FILETIME{static_cast<DWORD>(bits & kFileTimeLowMask), static_cast<DWORD>(bits >> kFileTimeHighShift)};
}

}  // namespace platform
