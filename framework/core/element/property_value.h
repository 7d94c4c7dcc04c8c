#pragma once

// Conversions between the framework's float values and seconds and the element library's 16.16 values
// and milliseconds. NaN becomes 0; values too large for the target saturate.

#include "platform/base/types.h"
#include "platform/lattice/lattice.h"

namespace framework {

// The value of property `code` for `value`, 1.0 being 0x10000: truncated toward zero and saturating.
// Visibility and opacity are never negative: below 0 they are 0.
platform::LatticeValue FloatToPropertyValue(platform::LatticePropertyCode code, float value);
float PropertyValueToFloat(platform::LatticeValue value);

// Seconds to whole milliseconds, truncated, computed in float: 0.9 s is 900 ms.
platform::DWORD SecondsToMilliseconds(float seconds);

// Truncates toward zero, saturating at the ends of int.
int TruncateToInt(float value);

}  // namespace framework
