#pragma once

// The system volume, in levels from 0 (silent) to kMaxVolumeLevel. Any thread.

#include "platform/base/hresult.h"
#include "platform/base/types.h"

namespace platform {

constexpr DWORD kMaxVolumeLevel = 10;
// The level of a fresh device.
constexpr DWORD kDefaultVolumeLevel = 5;

// Moves the volume `steps` levels up (positive) or down (negative), stopping at the ends, and answers the
// new level. E_POINTER for a null `level`; the volume does not change then.
HRESULT StepVolume(int steps, DWORD* level);

}  // namespace platform
